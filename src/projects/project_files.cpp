#include "projects/project_files.h"

#include "canvas/figure_model.h"
#include "platform/paths.h"
#include "projects/projects_state.h"

#include <QRegularExpression>
#include <algorithm>

namespace talven {

QString PathLessFour(const QString& path) {
  return path.size() > 4 ? path.left(path.size() - 4) : QString();
}

QString BareFileName(const QString& path) {
  const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(slash + 1);
}

QString PreviousVersionName(const QString& projectPath) {
  return PathLessFour(projectPath) + QStringLiteral(".old");
}

QString RollingVersionName(const QString& projectPath) {
  return PathLessFour(projectPath) + QStringLiteral("old.dec");
}

QString RollingVersionCopyName(const QString& projectPath) {
  return PathLessFour(projectPath) + QStringLiteral("old.old");
}

QString CutPlanArchiveName(const QString& projectPath) {
  return PathLessFour(projectPath) + QStringLiteral(".dec");
}

QString DatedVersionPart(const QDate& date) {
  return QStringLiteral("-%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString DatedVersionName(const QString& projectPath, const QDate& date) {
  return PathLessFour(projectPath) + DatedVersionPart(date) + QStringLiteral(".dec");
}

namespace {

// The settings part a composed name ends with, followed by what the
// version files add to it (a dated part, "old"): "-3_3_-40-120-120-L-F",
// "--1_00_-120-120-14-12-2026", "-0_0_-34-120-120-Hold".
const QRegularExpression& ComposedSuffix() {
  static const QRegularExpression re(QStringLiteral(
      "^(.+?)-(?:-1_00_|(\\d{1,2})_\\2_)(?:-(?:3[4-9]|4\\d|5[0-2]))?-120-120(?:-L)?(?:-[HFE])?"
      "(?:-\\d{1,2}-\\d{1,2}-\\d{4})?(?:old)?$"));
  return re;
}

// `base` less a settings part it already carries: a project file or one of
// its versions picked in the save dialog gives the project's own stem, so
// the new settings replace the old ones instead of following them.
QString WithoutComposedSuffix(const QString& base) {
  const int slash = std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
  const QRegularExpressionMatch m = ComposedSuffix().match(base.mid(slash + 1));
  return m.hasMatch() ? base.left(slash + 1) + m.captured(1) : base;
}

}  // namespace

QString ComposeProjectFileName(const QString& chosenPath, const ProjectNameSettings& s) {
  QString name = WithoutComposedSuffix(PathLessFour(chosenPath));
  name += QLatin1Char('-') + QString::number(s.garmentTypeIndex);
  if (s.garmentTypeIndex == -1)
    name += QStringLiteral("_00_");
  else if (s.garmentTypeIndex >= 0 && s.garmentTypeIndex <= 11)
    name += QLatin1Char('_') + QString::number(s.garmentTypeIndex) + QLatin1Char('_');
  bool ok = false;
  const int size = s.sizeText.trimmed().toInt(&ok);
  if (ok && size >= 34 && size <= 52 && size % 2 == 0) name += QLatin1Char('-') + QString::number(size);
  // The resolution code is 120 when the name is composed, so the tests for
  // 72 and 300 never add anything and the one for 120 adds its text twice.
  name += QStringLiteral("-120-120");
  if (!s.bustFrontView && !s.bustBackView && !s.bustProfileView) name += QStringLiteral("-L");
  static const char* const kMannequin[] = {"-H.kvr", "-F.kvr", "-E.kvr"};
  if (s.mannequinIndex >= 0 && s.mannequinIndex <= 2) name += QLatin1String(kMannequin[s.mannequinIndex]);
  if (!name.contains(QLatin1Char('.'))) name += QStringLiteral(".kvr");
  return name;
}

int SizeFromProjectPath(const QString& path) {
  int found = 0;
  for (int s = 34; s <= 52; s += 2)
    if (path.contains(QString::number(s))) found = s;
  return found;
}

int ApplyProjectSizeRule(const QString& path) {
  const int size = SizeFromProjectPath(path);
  if (size == 0) return -1;
  ProjectSizeText = QString::number(size);
  CurrentSize = size;
  return (size - 34) / 2;
}

int ResolutionItemFromProjectPath(const QString& path) {
  static const char* const kTests[] = {"72", "120", "120", "300"};
  int item = -1;
  for (int i = 0; i < 4; ++i)
    if (path.contains(QLatin1String(kTests[i]))) item = i;
  return item;
}

bool HasFlatMarker(const QString& projectPath) {
  return BareFileName(projectPath).contains(QLatin1Char('L'));
}

QString MeasureTableFileName(const QString& storedPath) {
  const QString name = BareFileName(storedPath.trimmed());
  return plat::isSafeName(name) ? name : QString();
}

}  // namespace talven
