// The windows of the dialog libraries as a host opens them: each window's
// library, entry point, and the files its work folder needs to show it with
// some content in a given language. The window tests read them through the
// hosts; the screenshot program pictures them. Header only.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdint>
#include <cstring>

namespace library_windows {

inline QByteArray int32Bytes(std::int32_t v) {
  QByteArray b(4, '\0');
  std::memcpy(b.data(), &v, 4);
  return b;
}

inline void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// A picture of soft bands of colour, saved as a Windows bitmap.
inline void picture(const QString& path, int width, int height, int seed) {
  QImage img(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      img.setPixel(x, y, qRgb(180 + (x * 3 + seed * 40) % 70, 150 + (y * 2 + seed * 25) % 90, 160 + seed * 20 % 80));
  QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
  img.save(path, "BMP");
}

// The language record every library reads from its work folder.
inline void language(const QString& folder, int lang) {
  write(folder + QStringLiteral("/pstat7.000"), int32Bytes(lang) + QByteArray(36, '\0'));
}

struct Window {
  const char* name;     // how the tests and pictures call it
  const char* library;  // the library's file name in the build's lib folder
  const char* entry;    // its entry point
  // Writes what the window shows into `work` (also the home folder) for
  // `lang` (0 French, 1 English, 2 Italian).
  void (*inputs)(const QString& work, int lang);
};

inline const Window kWindows[] = {
    {"Rendal", "libRendal.so", "Rendal",
     [](const QString& work, int lang) {
       language(work, lang);
       write(work + QStringLiteral("/donnees.inf"), int32Bytes(0) + int32Bytes(2) + QByteArray(536, '\0'));
     }},
    {"Rendalox", "libRendalox.so", "Rendalox", [](const QString& work, int lang) { language(work, lang); }},
    {"Quibert", "libQuibert.so", "Donemannequin",
     [](const QString& work, int lang) {
       language(work, lang);
       int seed = 0;
       for (const char* n : {"Homme_101.BMP", "Femme_201.BMP", "Femme_202.BMP", "Enfant_301.BMP"})
         picture(work + QStringLiteral("/Mannequins/") + QLatin1String(n), 60, 120, seed++);
     }},
    {"Fenlow fabrics", "libFenlow.so", "Donetissu",
     [](const QString& work, int lang) {
       const QString bank = work + QStringLiteral("/Documents/Vardelis");
       language(work, lang);
       language(bank, lang);
       for (int i = 0; i < 3; ++i) picture(bank + QStringLiteral("/Tissu/tissu%1.bmp").arg(i + 1), 64, 64, i);
       write(bank + QStringLiteral("/donnees.inf"), int32Bytes(0) + int32Bytes(1) + QByteArray(44, '\0'));
     }},
    {"Fenlow accessories", "libFenlow.so", "Doneaccessoires",
     [](const QString& work, int lang) {
       language(work, lang);
       write(work + QStringLiteral("/donnees.inf"), int32Bytes(lang) + QByteArray(540, '\0'));
       for (int i = 0; i < 2; ++i)
         picture(work + QStringLiteral("/accessoires/accessoires/bouton%1.bmp").arg(i + 1), 48, 48, i + 2);
     }},
    {"Morvik", "libMorvik.so", "Donecadrage",
     [](const QString& work, int lang) {
       language(work, lang);
       picture(work + QStringLiteral("/temp.bmp"), 470, 650, 1);
       picture(work + QStringLiteral("/copy.bmp"), 100, 100, 3);
     }},
    {"Morvas", "libMorvas.so", "Donecadrage",
     [](const QString& work, int lang) {
       language(work, lang);
       picture(work + QStringLiteral("/temp.bmp"), 470, 650, 2);
       picture(work + QStringLiteral("/copy.bmp"), 100, 100, 3);
     }},
    {"Lunesca", "libLunesca.so", "DoneExpert",
     [](const QString& work, int lang) {
       language(work, lang);
       write(work + QStringLiteral("/donnees.inf"), int32Bytes(3) + int32Bytes(lang) + QByteArray(76, '\0'));
     }},
};

}  // namespace library_windows
