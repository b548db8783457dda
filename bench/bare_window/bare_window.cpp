// The floor of the start-up benchmark: the least a Qt 6 widgets program does
// before its main window is shown and idle. A QApplication and a QMainWindow
// with a menu bar and a label, at 1200 x 800, shown. No Qt program can start
// faster than this on the same machine, so bench/startup_vs_peer.py measures
// it in the same run and prints the main program's ratio to it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Quit"), &app,
                                                                 &QApplication::quit);
  window.setCentralWidget(new QLabel(QStringLiteral("A bare window")));
  window.resize(1200, 800);
  window.show();
  return QApplication::exec();
}
