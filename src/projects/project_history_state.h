// The dated backups found for the open project by "Historique du projet",
// in the order of the list ListBox2 shows. Memory only.
#pragma once

#include <QStringList>

namespace talven {

inline QStringList HistorySnapshotList;
inline int HistorySnapshotCount = 0;

}  // namespace talven
