// The home the monkey gives the main window: a collection of the year with
// projects of each kind (one full project with its plans, sizes and
// elements; the dress with a dated version in its history), models,
// measurement tables, a picture to trace over (wider than the page), a
// personal bank of busts and elements with a dated copy of it, and
// preferences listing recent projects (one of them gone).
// Everything is written by the program's own writers; the program state
// they used is reset afterwards.
#pragma once

#include <QString>
#include <QStringList>

namespace monkey {

void fillMainHome(const QString& home);
// The full projects of the home's collection (a dress, trousers).
QStringList fullProjectPaths(const QString& home);
// The day of the personal bank's dated copy ("d-m-yyyy"), the element
// history's one date.
QString bankHistoryDate();
// The picture of the home a drawing is traced over.
QString tracingPicturePath(const QString& home);

}  // namespace monkey
