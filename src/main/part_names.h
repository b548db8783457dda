// The names of the controls of the main window's parts built on first use.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace talven {

const QHash<QString, QStringList>& DeferredPartNames();

}  // namespace talven
