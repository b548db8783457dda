// Writes the seed corpora of the fuzz targets (tests/fuzz/corpus/<target>)
// from files the program and the dialog libraries write themselves: an
// empty and a full project, each preference and exchange record as saved,
// archives as the exchange window makes them. Run by hand after a record
// changes: fuzz_make_seeds <corpus folder>.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "blocks/blocks_state.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_history_state.h"
#include "editing/retouch_memos_state.h"
#include "elements/elements_state.h"
#include "libs/rendal/records.h"
#include "libs/rendal/state.h"
#include "libs/zip/zipwriter.h"
#include "libs/zip/rawzip.h"  // tests/libs/zip
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "main/preferences.h"
#include "bust/personal_bank.h"
#include "measures/measure_file.h"
#include "measures/measure_rows.h"
#include "measures/measures_state.h"
#include "outlines/outlines_state.h"
#include "plans/plans_state.h"
#include "platform/cp1252.h"
#include "project_input.h"
#include "projects/project_open.h"
#include "projects/project_record.h"
#include "projects/project_record_state.h"
#include "projects/projects_state.h"

namespace {

// Fills the program's global state and the library records with sample values, lets the regular
// save code write them to a temporary folder, and copies the resulting bytes into one corpus
// folder per fuzz target. A few inputs are instead put together byte by byte, where the normal
// writers are not used. The groups share the two folder paths, the global state and the process's
// current folder, so main sets the paths first and the order of the groups matters. A seed that
// cannot be written ends the run with exit code 1.
QString corpus;
// Temporary folder where the save code leaves its files; main removes it on return, so whatever
// should last has to go through seed().
QString work;

// A file that cannot be opened gives an empty array, just as an empty file does; callers cannot
// tell the two apart.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the target's folder when needed and replaces a seed of the same name. Other files
// already in that folder stay.
void seed(const char* target, const char* name, const QByteArray& bytes) {
  const QString folder = corpus + QLatin1Char('/') + QLatin1String(target);
  QDir().mkpath(folder);
  QFile f(folder + QLatin1Char('/') + QLatin1String(name));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write seed %s/%s\n", target, name);
    std::exit(1);
  }
}

// A project as a user leaves it: a figure of three lines (one a curve), its
// undo set, a front view, a cutting plan of four named lines with a size
// slot, measure names, a history step, a memo and an added element.
void fillFullProject() {
  using namespace talven;
  // Each line takes two neighbouring entries, its start and its end: 0-1, 2-3 and 4-5. The end of
  // one line is repeated as the start of the next, so (3000, 1000) stands at both 1 and 2.
  const float pts[6][2] = {{1000, 1000}, {3000, 1000}, {3000, 1000}, {3000, 2500}, {3000, 2500}, {1000, 2500}};
  for (int e = 0; e < 6; ++e) {
    FigureX[e] = UndoFigureX[e] = pts[e][0];
    FigureY[e] = UndoFigureY[e] = pts[e][1];
    FigureLineFlag[e] = UndoFigureLineFlag[e] = 1.0f;
  }
  // The second line, entries 2 and 3, is the curve. Its start sits in entry 2, its control point
  // and end in entry 3; the control point lies 400 to the right of the straight line at x = 3000.
  FigureCurveFlag[2] = FigureCurveFlag[3] = 1.0f;
  FigureCurveStartX[2] = 3000; FigureCurveStartY[2] = 1000;
  FigureCurveControlX[3] = 3400; FigureCurveControlY[3] = 1700;
  FigureCurveEndX[3] = 3000; FigureCurveEndY[3] = 2500;
  // Lengths and angles sit at the end entry of each line. The lengths follow from the points at
  // about 78 units each: 2000 / 78 = 25.64 and 1500 / 78 = 19.23. For the curve this is the
  // straight distance between its ends.
  FigureLineLength[1] = 25.64f; FigureLineLength[3] = 19.23f; FigureLineLength[5] = 25.64f;
  FigureLineAngle[3] = 90.0f; FigureLineAngle[5] = 180.0f;
  // One past the last entry used, 5; it has to follow the number of points above.
  FigureTop = UndoTop = RedoTop = 6;
  MarginWidths[1] = 1.5f;
  MarginActive = 1;
  BaseSize = 40;

  TViewFigure& front = ViewFigures[0].Current;
  for (int e = 0; e < 6; ++e) {
    front.X[e] = pts[e][0];
    front.Y[e] = pts[e][1];
    front.LineFlag[e] = 1.0f;
  }
  front.Count = 6;

  // Four lines at one plan position, with angles 0, 90, 180 and 270. The names count from 1 while
  // the index counts from 0, and their accented letters put non-ASCII text into a field.
  for (int l = 0; l < 4; ++l) {
    CutPlanX[0][0][l] = 500.0f + 100.0f * l;
    CutPlanY[0][0][l] = 800.0f + 50.0f * l;
    CutPlanLineKind[0][0][l] = 1;
    CutPlanLineLength[0][0][l] = 12.5f;
    CutPlanLineAngle[0][0][l] = 90.0f * l;
    plat::putField(PlanLineNames[0][0][l], QStringLiteral("Côté %1").arg(l + 1));
    SizeSlotDifferences[0][0][0][l] = 0.5f;
    SizeSlotLinkFlags[0][0][0][l] = 1;
  }
  // Both counts must match the loop above.
  PlanLineCount[0][0] = 4;
  CutPlanPointCount = 4;
  plat::putField(SizeSlotNames[0][0][0], QStringLiteral("42"));
  SizeLinkCorrections.CornerDx[0][0][1] = 3;
  plat::putField(ArchiveMeasureNames[0], QStringLiteral("Tour de poitrine"));
  plat::putField(BaseSizeValues[0], QStringLiteral("88"));
  plat::putField(ProjectMeasureTablePath, QStringLiteral("mesures_robe.mes"));
  MeasureTableAttached = 1;
  BustKeyPoints.X[0] = 1200.0f; BustKeyPoints.Y[0] = 900.0f;
  KeyPointShifts.X[0] = 4.0f;

  for (int e = 0; e < 6; ++e) TraceHistory.Member[0][1][0][e] = pts[e][0];
  TraceHistoryTop[1][0] = 6;
  for (int e = 0; e < 6; ++e) MemoFigures[0][1][0][e] = pts[e][0];
  MemoTop[1][0] = 6;
  AddedElements.X[0][0] = 1500; AddedElements.Y[0][0] = 1600;
  AddedElements.EntryOwner[0][4] = 1;
  AddedElementCount = 1;
}

// Packs the global state, then saves it and returns the file's bytes. A failed pack skips the
// save, so the message printed comes from the step that failed. Each call uses the same path,
// hence the bytes are read before the next call overwrites them.
QByteArray savedProject() {
  using namespace talven;
  QString error;
  const QString path = work + QStringLiteral("/project.kvr");
  if (!PackProject(&error) || !SaveProjectRecord(path, &error)) {
    std::fprintf(stderr, "cannot save the project: %s\n", qPrintable(error));
    std::exit(1);
  }
  return readAll(path);
}

// The empty project has to be saved before fillFullProject runs, because nothing here resets the
// globals afterwards.
void projectSeeds() {
  using namespace talven;
  // Static because its address is handed over on the next line and must stay valid after this
  // function returns.
  static PlainProjectControls controls;
  setProjectRecordControls(&controls);
  const QByteArray empty = savedProject();
  fillFullProject();
  controls.baseMeasureTexts[bmWaist] = QStringLiteral("68");
  controls.garmentType = 3;
  const QByteArray full = savedProject();
  for (const char* target : {"project_unpack", "project_thumbnail"}) {
    seed(target, "empty-project", fuzz::encodeProjectFile(empty));
    seed(target, "full-project", fuzz::encodeProjectFile(full));
    // The same project bytes as above; only the second argument of encodeProjectFile differs.
    seed(target, "full-project-as-version", fuzz::encodeProjectFile(full, 0x01));
    seed(target, "full-project-plan-recall", fuzz::encodeProjectFile(full, 0x02));
    // The first 64 KB of the file as they are (a copy cut short).
    seed(target, "full-project-cut-short", QByteArray(1, char(0x40)) + full.left(65536));
  }
}

void preferenceSeeds() {
  using namespace talven;
  // Set before PreferencesPath() is first asked for here, so that a home folder looked up through
  // these variables is the temporary one and not the user's own.
  qputenv("HOMEPATH", work.toLocal8Bit());
  qputenv("HOME", work.toLocal8Bit());
  std::memset(&Preferences, 0, sizeof Preferences);
  LanguageIndex = 1;
  RecordRecentProject(QStringLiteral("/home/user/Documents/Vardelis/Talven/2024/Robes/robe-3_3_-40-120-120-F.kvr"), false);
  RecordRecentProject(QStringLiteral("/home/user/Documents/Vardelis/Talven/2024/Jupes/jupe-4_4_-38-120-120-L-F.kvr"), false);
  SavePreferences();
  seed("preferences", "para_windows_1.bin", readAll(PreferencesPath()));
  std::memset(&Preferences, 0, sizeof Preferences);
  // Cleared along with the preferences, so that the two projects recorded above do not carry over
  // into the first-start seed.
  std::memset(RecentProjectMenu, 0, sizeof RecentProjectMenu);
  LanguageIndex = 0;
  SavePreferences();
  seed("preferences", "para_windows_1-first-start.bin", readAll(PreferencesPath()));

  // WriteFormatSettingsRecord takes no path and its file is read back from the work folder, so the
  // current folder must be that one.
  QDir::setCurrent(work);
  std::memset(&FormatSettings, 0, sizeof FormatSettings);
  FormatSettings.CollectionIndex = 2;
  FormatSettings.WorkYear = 2024;
  plat::putField(FormatSettings.CollectionName, QStringLiteral("Robes d'été"));
  FormatSettings.SizeIndex = 3;
  FormatSettings.PixelsPerCmChoice = 1;
  FormatSettings.DpiChoice = 2;
  FormatSettings.BaseTracingFlag = 1;
  WriteFormatSettingsRecord();
  seed("format_settings", "stat7.fig", readAll(work + QStringLiteral("/stat7.fig")));
}

// One state serves all the request and history seeds. Both requests go to the same file, so each
// is read back before the next write.
void rendalSeeds() {
  rendal::State s;
  s.workFolder = work;
  s.request.StartMode = 4;
  plat::putField(s.request.FilePath, QStringLiteral("C:\\Vardelis\\Images\\robe_ete.jpg"));
  rendal::writeExchangeRecord(s);
  seed("rendal_request", "donnees.inf", readAll(work + QStringLiteral("/donnees.inf")));
  s.request.StartMode = 1;
  plat::putField(s.request.FilePath, QString());
  rendal::writeExchangeRecord(s);
  seed("rendal_request", "donnees-import.inf", readAll(work + QStringLiteral("/donnees.inf")));

  // "clients.inf" comes from the host program: three clients, VLC chosen.
  rendal::TClientsRecord clients{};
  const char* names[] = {"Dupont", "Martin", "Lefèvre"};
  // The literals are UTF-8 and are decoded first. The loop bound, the list of names and
  // ClientCount have to agree.
  for (int i = 0; i < 3; ++i) plat::putField(clients.ClientNames[i], QString::fromUtf8(names[i]));
  clients.ClientCount = 3;
  plat::putField(clients.QuickTimePlayerPath, QStringLiteral("C:\\Program Files\\QuickTime\\QuickTimePlayer.exe"));
  plat::putField(clients.VlcPlayerPath, QStringLiteral("/usr/bin/vlc"));
  clients.PlayerChoice = 3;
  // Lies within the list's items 0 to 9, so the clients target takes the stored-volume path with a
  // value that can be shown.
  clients.AttachmentVolumeIndex = 4;
  seed("rendal_clients", "clients.inf", QByteArray(reinterpret_cast<const char*>(&clients), sizeof clients));

  s.languageIndex = 1;
  s.exportHistorySlots[0] = QStringLiteral("/home/user/Documents/Vardelis/Archives/2024/robe_ete_2024.zip");
  s.exportHistorySlots[1] = QStringLiteral("/home/user/Documents/Vardelis/Archives/2024/jupes_hiver.zip");
  // Index of the second path, the last slot filled.
  s.exportHistory.HistoryCounter = s.exportHistory.HistorySlot = 1;
  rendal::saveExportHistory(s);
  seed("rendal_history", "rendal.inf", readAll(work + QStringLiteral("/rendal.inf")));
  // The import history was never filled, so this seed has no paths where the one above has two.
  // The history target uses its input for both histories, so either seed exercises both readers.
  rendal::saveImportHistory(s);
  seed("rendal_history", "rendal1-empty.inf", readAll(work + QStringLiteral("/rendal1.inf")));

  for (int language = 0; language < 3; ++language) {
    dialogkit::TLanguageRecord record{};
    record.LanguageIndex = language;
    // The first byte picks the part a library reads: all 40 bytes, then
    // Rendal's 28.
    QByteArray bytes(1, char(language == 2 ? 24 : 36));
    // The whole record follows in each case. The first byte is 4 less than the length it picks: 36
    // for 40 bytes with languages 0 and 1, 24 for 28 bytes with language 2.
    bytes += QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
    seed("language", qPrintable(QStringLiteral("pstat7-%1.000").arg(language)), bytes);
  }
}

// A name seed: flags, name length, name, extra field.
QByteArray nameSeed(bool utf8, const QByteArray& name, const QByteArray& extra = {}) {
  // The length takes one byte, so a name may have at most 255 bytes. "Robes/2024/" without the
  // flag gives 0, 11, then its 11 bytes, in the order the zip_names target reads them.
  return QByteArray(1, char(utf8 ? 1 : 0)) + QByteArray(1, char(name.size())) + name + extra;
}

void zipSeeds() {
  seed("zip_names", "utf8-flag", nameSeed(true, "Photos/robe d'été.jpg"));
  // The byte 0xE8 is è in Windows-1252. Followed by a plain l it is not valid UTF-8, so with the
  // flag off this name reaches the target's check of one character per byte.
  seed("zip_names", "cp1252", nameSeed(false, "Mod\xe8les\\jupe.bmp"));
  seed("zip_names", "folder", nameSeed(false, "Robes/2024/"));
  // A Unicode path extra field (tag 0x7075, version 1, CRC-32 of the stored
  // name, the UTF-8 name).
  const QByteArray stored = "caf\x82.jpg";
  // The stored byte 0x82 is é in the DOS code pages 437 and 850, so both forms spell the same
  // name.
  const QByteArray utf8 = QStringLiteral("café.jpg").toUtf8();
  QByteArray extra;
  extra += "\x75\x70";
  // One version byte and four CRC bytes come before the name. "café.jpg" takes 9 bytes in UTF-8,
  // which makes 14, written low byte first as 0x0E 0x00.
  const int size = 5 + int(utf8.size());
  extra += char(size & 0xFF);
  extra += char(size >> 8);
  extra += char(1);
  rawzip::put32(extra, rawzip::crcOf(stored));
  seed("zip_names", "unicode-extra", nameSeed(false, stored, extra + utf8));
  // The first ".." only undoes "Robes"; the second climbs above the target folder.
  seed("zip_names", "escape", nameSeed(false, "Robes/../../.bashrc"));
  seed("zip_names", "drive", nameSeed(false, "C:\\Windows\\evil.dll"));

  // Archives as the exchange window writes them.
  const QString src = work + QStringLiteral("/source");
  QDir().mkpath(src);
  QImage picture(32, 24, QImage::Format_RGB32);
  picture.fill(qRgb(200, 120, 40));
  picture.save(src + QStringLiteral("/robe.jpg"), "jpg", 80);
  QFile text(src + QStringLiteral("/notes.txt"));
  text.open(QIODevice::WriteOnly);
  text.write("Robe d'ete, taille 40.\n");
  // Closed before archiving, so that the buffered text is on disk when the archive writer reads
  // the file.
  text.close();
  const QString archive = work + QStringLiteral("/out.zip");
  // Each item pairs the file on disk with its name in the archive; the second gains folders that
  // its source path does not have.
  std::vector<zipio::WriteItem> items = {{src + QStringLiteral("/robe.jpg"), QStringLiteral("robe.jpg")},
                                         {src + QStringLiteral("/notes.txt"), QStringLiteral("Robes/2024/notes.txt")}};
  zipio::writeArchive(archive, items);
  seed("zip_unpack", "two-files.zip", readAll(archive));
  items = {{src + QStringLiteral("/notes.txt"), QStringLiteral("Modèles été/notes.txt")}};
  zipio::writeArchive(archive, items);
  seed("zip_unpack", "utf8-name.zip", readAll(archive));
  zipio::writeArchive(archive, {});
  seed("zip_unpack", "empty.zip", readAll(archive));

  // The hostile archives of the unpacking tests, byte by byte.
  rawzip::Entry link = rawzip::stored("link", "/etc");
  // The upper 16 bits of the external attributes hold the Unix mode: 0120000 marks a symbolic
  // link, 0777 its permissions. The entry's content, "/etc", is then the link's destination.
  link.external = 0120777u << 16;
  rawzip::Entry locked = rawzip::stored("locked.txt", "secret");
  // Bit 0 marks the entry as encrypted, though its content is stored plainly.
  locked.flags = 0x0001;
  rawzip::Entry badCrc = rawzip::deflated("bad-crc.txt", QByteArray(300, 'x'));
  // Flipping one bit is enough to make the stored checksum disagree with the data.
  badCrc.crc ^= 1;
  // The order counts: "link" comes before the entry that would pass through it, and "Robes/ok.txt"
  // comes twice so that the second meets a file already unpacked.
  seed("zip_unpack", "hostile.zip",
       rawzip::build({rawzip::stored("../escape.txt", "out"), rawzip::stored("/abs.txt", "abs"), link,
                      rawzip::stored("link/through.txt", "via link"), locked, badCrc,
                      rawzip::stored("Robes/", ""), rawzip::deflated("Robes/ok.txt", "fine"),
                      rawzip::stored("Robes/ok.txt", "again")}));
}

// A table of three measurements as the table page saves it, and an empty one.
void measureSeeds() {
  using namespace talven;
  // The table is saved below this folder, in "Historique", where it is read back from.
  WorkspaceFolder = work;
  plat::putField(MeasurementFileName, QStringLiteral("robe_fem.txt"));
  MeasurementTable = {};
  const char* names[] = {"tour de taille", "tour de poitrine", "longueur dos"};
  for (int r = 0; r < 3; ++r) {
    MeasureRowTextArray row;
    row[0] = r == 0 ? QStringLiteral("mesurer au plus fin") : QString();
    row[1] = QString::fromUtf8(names[r]);
    // Sizes start at column 2, after the remark and the name, and use a decimal comma. Row 1, size
    // 2 gives 60 + 8 + 1, so "69,5".
    for (int k = 0; k < MeasureSizes; ++k) row[2 + k] = QStringLiteral("%1,5").arg(60 + 4 * k + r);
    StoreMeasureRow(MeasurementTable, r, row);
  }
  plat::putField(MeasurementTable.ComplementaryCalculation, QStringLiteral("aisance comprise"));
  if (!SaveMeasurementFile()) std::exit(1);
  seed("measure_table", "robe_fem.txt", readAll(work + QStringLiteral("/Historique/robe_fem.txt")));
  seed("measure_table", "empty.txt", QByteArray());
}

// The bust part of a bank with two personal busts (the element part, which
// the reader keeps as it is, left out: a short file reads as zero there).
void bankSeeds() {
  using namespace talven;
  QDir().mkpath(work + QStringLiteral("/Buste_personnel"));
  // The bank file is named without a folder, both when written and when read back, so the current
  // folder decides where it lies.
  QDir::setCurrent(work + QStringLiteral("/Buste_personnel"));
  PersonalBankRecord = {};
  // The second index is the bust, in the order of the names packed below. Values rise by 1 from
  // 40.0 and 52.5, so neighbouring values differ.
  for (int k = 0; k < PersonalBustValues; ++k) {
    PersonalBustValue[k][0] = 40.0f + k;
    PersonalBustValue[k][1] = 52.5f + k;
  }
  PackPersonalBusts({QStringLiteral("Buste Héloïse"), QStringLiteral("Mannequin 42")});
  if (!WritePersonalBankRecord(QLatin1String(PersonalBankFile))) std::exit(1);
  // Keeps only the bytes ahead of the Elements member.
  seed("personal_bank", "two-busts.bin",
       readAll(QLatin1String(PersonalBankFile)).left(qsizetype(offsetof(TPersonalBankFile, Elements))));
  seed("personal_bank", "empty.bin", QByteArray());
  QDir::setCurrent(work);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  // Made absolute at once, because the groups change the current folder and a relative path would
  // then lead into the temporary one.
  corpus = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QTemporaryDir temp;
  work = temp.path();
  // Runs first, since its empty project is saved from globals that no other group has filled yet.
  projectSeeds();
  preferenceSeeds();
  rendalSeeds();
  zipSeeds();
  measureSeeds();
  bankSeeds();
  std::printf("seeds written to %s\n", argv[1]);
  return 0;
}
