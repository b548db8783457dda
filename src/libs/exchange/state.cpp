/*
 * Small helpers without side effects that turn years, clock times and paths into the list items
 * and names the exchange windows use, and check archive names.
 */
#include "libs/exchange/state.h"

#include "platform/paths.h"

namespace exchange {

QStringList yearItems(int currentYear) {
  QStringList items;
  for (int y = kFirstYear; y <= currentYear; ++y) items.append(QString::number(y));
  return items;
}

int yearIndex(int currentYear) {
  // 2005 gives 0 and 2024 gives 19, matching the positions in yearItems().
  return currentYear >= kFirstYear ? currentYear - kFirstYear : -1;
}

// 7 March 2024 at 09:05 gives "2024_3_7_9_5".
QString archiveNameFromClock(const QDateTime& when) {
  const QDate d = when.date();
  const QTime t = when.time();
  return QStringLiteral("%1_%2_%3_%4_%5")
      .arg(d.year()).arg(d.month()).arg(d.day()).arg(t.hour()).arg(t.minute());
}

QString fileNamePart(const QString& path) {
  // Without a separator `cut` is -1, so the whole path is returned.
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}

bool isValidArchiveName(const QString& name) {
  return plat::isSafeName(name) && name != QLatin1String("Utilisateur") && name.size() > 7 &&
         !name.contains(QLatin1Char(' ')) && !name.contains(QLatin1Char('-'));
}

}  // namespace exchange
