// The monkey over one dialog library's window, through the library's static
// twin: the host's work folder with the library's pictures and folders, its
// input record files written valid, removed or damaged before each call of
// the library's export, and the window driven by random actions until the
// call's share of actions is used (or the user left it through its own
// commands); then the next call. Built once per library (MONKEY_LIBRARY).
//
//   talven_monkey_<library> [--seed N] [--actions N] [--coverage FILE]
//                           [--journal FILE] [--trace] [--hang SECONDS]
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstring>
#include <functional>
#include <vector>

#include "libs/kit/entry.h"
#include "libs/kit/modal_window.h"
#include "libs/kit/records.h"
#include "monkey.h"
#include "platform/cp1252.h"
#include "random_messages.h"
#include "run_support.h"

#if defined(MONKEY_RENDAL)
#include "libs/exchange/records.h"
#include "rendal.h"
#elif defined(MONKEY_RENDALOX)
#include "libs/exchange/records.h"
#include "rendalox.h"
#elif defined(MONKEY_QUIBERT)
#include "libs/quibert/records.h"
#include "quibert.h"
#elif defined(MONKEY_FENLOW)
#include "fenlow.h"
#include "libs/fenlow/records.h"
#elif defined(MONKEY_LUNESCA)
#include "libs/lunesca/records.h"
#include "lunesca.h"
#elif defined(MONKEY_MORVIK)
#include "libs/framing/form5.h"
#include "libs/morvik/variant.h"
#elif defined(MONKEY_MORVAS)
#include "libs/framing/form5.h"
#include "libs/morvas/variant.h"
#else
#error "MONKEY_<LIBRARY> names the library"
#endif

namespace {

using monkey::Rng;

// Copies the record's memory as it stands, padding and zero bytes included, so T must be a plain
// record without pointers or Qt members. The array owns its copy, so a local record can be passed.
template <class T>
QByteArray bytesOf(const T& record) {
  return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
}

// The pattern depends on the arguments alone, so a seed gives the same picture in every run. The
// mask keeps each channel within 0 to 255: seed 1 at x 2, y 3 gives red 46, green 21, blue 7.
QImage picture(int w, int h, int seed) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb((seed * 40 + 3 * x) & 255, (7 * y) & 255, (x * y + seed) & 255));
  return img;
}

QByteArray encoded(const QImage& img, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, format);
  return bytes;
}

// Folders on the way are created first, since opening a file does not create them. Truncate drops
// the former content, so a shorter record leaves no tail of a longer one.
void write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// A file the host writes for the call, by its valid content.
struct InputFile {
  QString name;  // in the work folder
  // A function rather than fixed bytes: each call of the library draws new content, and damaged()
  // also starts from a valid file.
  std::function<QByteArray(Rng&)> valid;
};

// Lunesca and the framing libraries do not list this record among their inputs, hence the
// attribute.
[[maybe_unused]] QByteArray languageRecord(Rng& r) {
  dialogkit::TLanguageRecord l{};
  l.LanguageIndex = r.below(4);
  return bytesOf(l);
}

// The work folder's pictures and folders that the libraries list.
void makeWorld(const QString& work) {
  // The seed sets both size and colours, so the pictures differ: the first is 47 x 35, the second
  // 54 x 40. It runs on into the JPG files, which share one size but not their colours.
  int seed = 1;
  for (const char* f : {"Images/robe.bmp", "Images/jupe.bmp", "Images/2024/robe_ete.bmp", "Images/2024/veste.bmp",
                        "Mannequins/Femme_201.BMP", "Mannequins/Femme_202.BMP", "Mannequins/Homme_101.BMP",
                        "Mannequins/Enfant_301.BMP", "Tissu/coton.bmp", "Tissu/lin.bmp", "Tissu/soie.bmp",
                        "accessoires/boutons/bouton1.bmp", "accessoires/boutons/bouton2.bmp",
                        "accessoires/fermetures/zip.bmp", "accessoires/poches.bmp"})
    write(work + QLatin1Char('/') + QLatin1String(f), encoded(picture(40 + 7 * seed, 30 + 5 * seed, seed), "BMP")), ++seed;
  for (const char* f : {"Images/2024/photo.jpg", "Mannequins/Femme_203.jpg", "Tissu/laine.jpg"})
    write(work + QLatin1Char('/') + QLatin1String(f), encoded(picture(64, 48, seed++), "JPG"));
  // Only the name and place resemble a project; the content is one byte value repeated.
  write(work + QStringLiteral("/Talven/2024/Robes2024/robe-3_3_-44-120-120-F.kvr"), QByteArray(4096, '\1'));
  write(work + QStringLiteral("/Talven/2024/Robes2024/robe-3_3_-44-120-120-F.bmp"), encoded(picture(80, 60, 9), "BMP"));
  write(work + QStringLiteral("/Talven/2024/Jupes/jupe-4_4_-40-120-120-F.kvr"), QByteArray(2048, '\2'));
  // These folders stay empty here. historyRecord() names archives inside them that makeWorld()
  // does not create.
  QDir().mkpath(work + QStringLiteral("/Archives_E/2024"));
  QDir().mkpath(work + QStringLiteral("/Archives_R/2024"));
}

// ---- The library ----------------------------------------------------------------------

#if defined(MONKEY_RENDAL) || defined(MONKEY_RENDALOX)
QByteArray requestRecord(Rng& r, const QString& work) {
  dialogkit::TArchiveRequestRecord q{};
  // 4 stands twice, so it is drawn about twice as often as each other mode.
  static const int modes[] = {1, 2, 4, 4, 0, 3};
  q.StartMode = modes[r.below(6)];
  // One path is absolute, the other relative to the work folder, which main() makes the current
  // folder before the call.
  plat::putField(q.FilePath, r.chance(0.5) ? work + QStringLiteral("/Images/robe.bmp") : QStringLiteral("Images/2024/veste.bmp"));
  return bytesOf(q);
}
QByteArray clientsRecord(Rng& r) {
  exchange::TClientsRecord c{};
  const char* names[] = {"Dupont", "Martin", "Lefèvre"};
  for (int i = 0; i < 3; ++i) plat::putField(c.ClientNames[i], QString::fromUtf8(names[i]));
  // Must equal the number of names filled in above.
  c.ClientCount = 3;
  plat::putField(c.VlcPlayerPath, QStringLiteral("/usr/bin/vlc"));
  c.PlayerChoice = r.between(1, 3);
  c.AttachmentVolumeIndex = r.below(10);
  return bytesOf(c);
}
QByteArray historyRecord(Rng& r, const QString& work) {
  exchange::TArchiveHistory h{};
  h.LanguageIndex = r.below(3);
  h.HistoryCounter = 1;
  h.HistorySlot = r.below(2);
  plat::putField(h.ArchivePaths[0], work + QStringLiteral("/Archives_E/2024/envoi.zip"));
  plat::putField(h.ArchivePaths[1], work + QStringLiteral("/Archives_R/2024/recu.zip"));
  return bytesOf(h);
}
#endif

#if defined(MONKEY_RENDAL) || defined(MONKEY_RENDALOX)
// The two exchange windows read the same records.
std::vector<InputFile> inputs(const QString& work) {
  // The lambdas capture the folder by value because they outlive this function's parameter inside
  // the returned list. Each history file draws a record of its own.
  return {{QStringLiteral("pstat7.000"), languageRecord},
          {QStringLiteral("donnees.inf"), [work](Rng& r) { return requestRecord(r, work); }},
          {QStringLiteral("clients.inf"), clientsRecord},
          {QStringLiteral("rendal.inf"), [work](Rng& r) { return historyRecord(r, work); }},
          {QStringLiteral("rendal1.inf"), [work](Rng& r) { return historyRecord(r, work); }}};
}
#endif

#if defined(MONKEY_RENDAL)
const char* const kLibrary = "Rendal";
void callLibrary(Rng&) { Rendal(); }
#elif defined(MONKEY_RENDALOX)
const char* const kLibrary = "Rendalox";
void callLibrary(Rng&) { Rendalox(); }
#elif defined(MONKEY_QUIBERT)
const char* const kLibrary = "Quibert";
std::vector<InputFile> inputs(const QString&) {
  return {{QStringLiteral("pstat7.000"), languageRecord},
          {QStringLiteral("donnees.inf"),
           [](Rng& r) {
             quibert::TMannequinChoiceRecord c{};
             // Gives 201 to 203, the numbers of the Femme pictures made by makeWorld(). The file
             // name below stays that of 201, so number and name may disagree.
             c.ChosenNumber = 201 + r.below(3);
             c.PictureSource = 2;
             plat::putField(c.PictureFileName, QStringLiteral("Femme_201.BMP"));
             return bytesOf(c);
           }},
          {QStringLiteral("Man.bmp"), [](Rng& r) { return encoded(picture(30, 50, r.below(9)), "BMP"); }}};
}
void callLibrary(Rng&) { Donemannequin(); }
#elif defined(MONKEY_FENLOW)
const char* const kLibrary = "Fenlow";
bool fabric = true;  // the window of the next call
// main() sets `fabric` before it calls this. The generator and callLibrary() both read it, so
// donnees.inf holds the record of the window that is then opened; changing it between the two
// would mismatch them.
std::vector<InputFile> inputs(const QString&) {
  return {{QStringLiteral("pstat7.000"), languageRecord},
          {QStringLiteral("donnees.inf"), [](Rng& r) {
             if (fabric) {
               fenlow::TFabricChoiceRecord c{};
               c.PreselectIndex = r.below(5);
               plat::putField(c.FabricFileName, QStringLiteral("lin.bmp"));
               return bytesOf(c);
             }
             fenlow::TAccessoryChoiceRecord c{};
             c.LanguageIndex = r.below(3);
             c.SelectedIndex = r.below(3);
             return bytesOf(c);
           }}};
}
void callLibrary(Rng&) {
  if (fabric) Donetissu();
  else Doneaccessoires();
}
#elif defined(MONKEY_LUNESCA)
const char* const kLibrary = "Lunesca";
// With a single input file, a "mixed" call comes down to one of the three plain states, drawn at
// random.
std::vector<InputFile> inputs(const QString&) {
  return {{QStringLiteral("donnees.inf"), [](Rng& r) {
             lunesca::TGradientChoiceRecord c{};
             c.GradientCode = r.below(16);
             c.LanguageIndex = r.below(2);
             return bytesOf(c);
           }}};
}
void callLibrary(Rng&) { DoneExpert(); }
#elif defined(MONKEY_MORVIK) || defined(MONKEY_MORVAS)
#if defined(MONKEY_MORVIK)
const char* const kLibrary = "Morvik";
const framing::Variant& variant() { return morvik::variant(); }
#else
const char* const kLibrary = "Morvas";
const framing::Variant& variant() { return morvas::variant(); }
#endif
std::vector<InputFile> inputs(const QString&) {
  return {{QStringLiteral("temp.bmp"), [](Rng& r) { return encoded(picture(r.between(20, 900), r.between(20, 700), r.below(9)), "BMP"); }},
          {QStringLiteral("copy.bmp"), [](Rng& r) { return encoded(picture(r.between(10, 300), r.between(10, 300), r.below(9)), "BMP"); }}};
}
// The export of either framing library: the same window, each with its variant.
void callLibrary(Rng&) { dialogkit::runEntry(kLibrary, [] { framing::runFramingWindow(variant()); }); }
#endif

// ---- Damage -----------------------------------------------------------------------------

// A valid file spoiled as files get spoiled: cut short, garbage, too long,
// or with numbers and texts out of their range.
QByteArray damaged(QByteArray bytes, Rng& r, QString* how) {
  switch (r.below(5)) {
    case 0:
      *how = QStringLiteral("cut short");
      // The length drawn is below the full size, so at least one byte is lost and the result may
      // be empty.
      return bytes.left(r.below(int(bytes.size())));
    case 1: {
      *how = QStringLiteral("garbage");
      for (char& c : bytes) c = char(r.below(256));
      return bytes;
    }
    case 2:
      *how = QStringLiteral("too long");
      // The valid content stays whole in front; the tail is one random byte repeated.
      return bytes + QByteArray(r.between(1, 5000), char(r.below(256)));
    case 3: {
      *how = QStringLiteral("numbers out of range");
      static const qint32 odd[] = {-1, 0x7fffffff, qint32(0x80000000), 1000000000, 16, 12375, -100000};
      // Up to six writes at multiples of four, which may hit the same place twice or land in a
      // text. In 10 bytes the places are 0 and 4, and the last two bytes stay. The size test
      // avoids drawing from an empty range.
      for (int i = 0; i < 6 && bytes.size() >= 4; ++i) {
        const qint32 v = odd[r.below(int(std::size(odd)))];
        std::memcpy(bytes.data() + 4 * r.below(int(bytes.size() / 4)), &v, 4);
      }
      return bytes;
    }
    default: {
      *how = QStringLiteral("texts without their end");
      // Everything from here to the end becomes 'A', so no terminating zero remains there, and
      // numbers stored behind the text are overwritten too.
      const int from = r.below(int(bytes.size()));
      for (int i = from; i < bytes.size(); ++i) bytes[i] = 'A';
      return bytes;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const QByteArray usage = QByteArray("talven_monkey_") + QByteArray(kLibrary).toLower() +
                           " [--seed N] [--actions N] [--coverage FILE] [--journal FILE] [--trace] [--hang S]";
  monkey::Options options = monkey::parseOptions(argc, argv, usage.constData());
  // Set after parsing, so it holds whatever the command line says.
  options.drawingShare = 0.0;
  monkey::RunHome home(1920, 1080);
  const QString work = home.file(QStringLiteral("Documents/Vardelis"));
  QDir().mkpath(work);

  QApplication app(argc, argv);
  // Each call closes its window. Without this, Qt could end the event loop between two calls.
  QApplication::setQuitOnLastWindowClosed(false);
  makeWorld(work);
  monkey::Monkey m(options);
  monkey::RandomMessages messages(m, home.path());
  int share = 0;  // the actions the window of this call gets
  // `share` is captured by reference, so this one function serves all calls with the value set
  // before each. Windows nested at depths 2 to 4 get 12 actions, deeper ones none.
  messages.setModalBudget([&share](int depth) { return depth == 1 ? share : depth > 4 ? 0 : 12; });
  // A library window is left only through its own commands.
  messages.setModalCloser([](QDialog& d, int result) {
    if (auto* w = qobject_cast<dialogkit::ModalWindow*>(&d)) w->closeWindow();
    else if (result == QDialog::Accepted) d.accept();
    else d.reject();
  });

  QEventLoop loop;
  // Queued, so the calls start once loop.exec() runs; a quit() before that would have no effect.
  // The references stay valid because main() waits in exec() until the lambda is done.
  QMetaObject::invokeMethod(
      &loop,
      [&] {
        // The order matters: `which` indexes this list, and its first three values are also the
        // file states tested below.
        static const char* const cases[] = {"present", "absent", "damaged", "mixed"};
        // Twenty calls in a row without a single step end the run, so an export that returns at
        // once cannot keep it going forever.
        int idle = 0;
        for (int call = 0; m.actionsLeft() > 0 && idle < 20; ++call) {
#if defined(MONKEY_FENLOW)
          fabric = m.rng().chance(0.5);
#endif
          // Four consecutive calls go through all four cases, and the seed picks the first: seed 6
          // starts with damaged, then mixed, present, absent.
          const int which = int((options.seed + std::uint64_t(call)) % 4);
          QStringList said;
          for (const InputFile& f : inputs(work)) {
            const QString path = work + QLatin1Char('/') + f.name;
            const int state = which == 3 ? m.rng().below(3) : which;
            if (state == 1) {
              // A file left by an earlier call would otherwise still be there.
              QFile::remove(path);
              said << f.name + QStringLiteral(" absent");
            } else if (state == 0) {
              write(path, f.valid(m.rng()));
              said << f.name;
            } else {
              QString how;
              write(path, damaged(f.valid(m.rng()), m.rng(), &how));
              said << f.name + QLatin1Char(' ') + how;
            }
          }
          share = m.rng().between(20, 250);
          // The three texts are passed to one arg() call, which replaces them in a single pass, so
          // a percent sign inside one is not taken for a placeholder.
          m.begin(QStringLiteral("call %1 (%2: %3)").arg(QLatin1String(kLibrary), QLatin1String(cases[which]), said.join(QStringLiteral(", "))));
          // Read after begin(), so that only steps taken during the call decide whether it was
          // idle.
          const int before = m.step();
          // Repeated for each call, so that relative paths resolve in the work folder even if the
          // previous call changed the current one.
          QDir::setCurrent(work);
          callLibrary(m.rng());
          // Delivers what the closed window left in the queue before the next call rewrites the
          // files.
          QCoreApplication::processEvents();
          idle = m.step() == before ? idle + 1 : 0;
        }
        loop.quit();
      },
      Qt::QueuedConnection);
  loop.exec();
  m.report(QStringLiteral("%1 window").arg(QLatin1String(kLibrary)));
  m.writeCoverage();
  return 0;
}
