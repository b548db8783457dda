/*
 * Holds one font, built on the first call and shared by reference.
 */
#include "printing/text_attributes.h"

namespace talven {

QFont& GetTextAttributes() {
  static QFont attributes;
  return attributes;
}

}  // namespace talven
