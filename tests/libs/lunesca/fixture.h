// The picker's input as a host writes it.
#pragma once

#include <QByteArray>

namespace lunesca_test {

inline QByteArray int32Bytes(int v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }

// "donnees.inf": the gradient code, the language and 76 bytes of 0xAB.
inline QByteArray request(int code, int language) {
  return int32Bytes(code) + int32Bytes(language) + QByteArray(76, char(0xAB));
}

}  // namespace lunesca_test
