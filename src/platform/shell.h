// Starting programs and handing things to the desktop.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace plat {

// Starts `program` with an argument list (never through a shell), detached.
// The program is taken as given when it holds a '/', else looked up in
// `searchFolders` in order (with and without ".exe"), then on PATH.
// Arguments starting with '-' that name files should be passed as "./name"
// by the caller. False when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder = QString(),
                  const QStringList& searchFolders = QStringList());
// Where startProgram would find `program`; empty when nowhere.
QString findProgram(const QString& program, const QStringList& searchFolders = QStringList());

// Hands an http, https, mailto or file address to the desktop (the user's
// browser, mail program or file viewer); any other scheme is refused.
bool openUrl(const QString& url);
bool openFolder(const QString& path);
// The logged-on user's name.
QString userName();

// Test hook: when set, startProgram/openUrl/openFolder record here instead
// of starting anything. startProgram records the program as the caller gave
// it; openUrl records {"openUrl", {url}}, openFolder {"openFolder", {path}}.
struct ShellCall { QString program; QStringList arguments; QString workingFolder; };
void setShellRecorder(std::vector<ShellCall>* recorder);

}  // namespace plat
