#include "texts/aux_windows.h"

#include "platform/object_names.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "canvas/figure_model.h"
#include "program/program_state.h"
#include "program/preference_records.h"
#include "platform/cp1252.h"
#include "platform/events.h"
#include "platform/help_view.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

// The splash picture: a few pattern lines on white.
void drawSplashPicture(plat::Canvas& c) {
  c.brush().color = plat::clWhite;
  c.pen().color = plat::rgb(120, 40, 60);
  c.pen().width = 2;
  const QPoint body[] = {{60, 60}, {60, 40}, {110, 40}, {140, 250}};
  c.polyBezier(body, 4);
  c.moveTo(60, 60);
  c.lineTo(40, 250);
  c.lineTo(140, 250);
  c.pen().style = plat::PenStyle::Dash;
  c.pen().width = 1;
  c.moveTo(90, 40);
  c.lineTo(90, 250);
}
}  // namespace

QString SplashCollectionText(const QString& storedName) {
  return storedName.size() >= 6 ? storedName : QStringLiteral("(Aucune collection)");
}

TForm8::TForm8(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Form8"));
  setWindowTitle(QStringLiteral("Loading  T_v8 de VARDELIS"));
  setFixedSize(503, 310);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  Image1 = named(new plat::ImageView(this), "Image1");
  Image1->setImageSize(503, 310);
  drawSplashPicture(Image1->canvas());
  auto* label1 = named(new QLabel(QStringLiteral("Version"), this), "Label1");
  auto* label2 = named(new QLabel(QStringLiteral("complète"), this), "Label2");
  Label3 = named(new QLabel(QStringLiteral("Loading of"), this), "Label3");
  Label3->setAlignment(Qt::AlignRight);
  Label400 = named(new QLabel(QStringLiteral("..."), this), "Label400");
  auto* label4 = named(new QLabel(QStringLiteral("Wait ..."), this), "Label4");
  label1->setGeometry(200, 40, 60, 20);
  label2->setGeometry(262, 40, 80, 20);
  Label3->setGeometry(160, 200, 120, 20);
  Label400->setGeometry(285, 200, 210, 20);
  label4->setGeometry(200, 260, 120, 20);

  // The settings record of the work folder names the collection to load.
  const QString start = plat::currentFolder();
  const QString workspace = plat::documentsPath() + QLatin1Char('/') + QLatin1String(WorkspaceName);
  plat::makeFolder(workspace);
  char head[SplashSettingsBytes] = {};
  plat::readWhole(workspace + QLatin1Char('/') + QLatin1String(FormatSettingsFileName), head, sizeof head);
  plat::setCurrentFolder(start);

  LanguageIndex = 1;
  Label3->setText(QStringLiteral("Loading of "));
  collectionName_ = plat::fromCp1252(head + offsetof(TFormatSettings, CollectionName), PathFieldSize);
  Label400->setText(SplashCollectionText(collectionName_));

  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
}

TForm7::TForm7(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("A propos de TALVEN de VARDELIS"));
  resize(530, 671);
}

TForm10::TForm10(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form10"));
  setWindowTitle(QStringLiteral("Form10"));
  resize(603, 589);
  const QString talven = plat::homePath() + QStringLiteral("/Documents/Vardelis/Talven");
  plat::setCurrentFolder(talven);
}

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral(".0"));
  resize(1088, 563);
}

QString HelpTopicAddress(int topic) {
  switch (topic) {
    case 12: return plat::helpSiteAddress(QStringLiteral("exemples.htm"));
    default: return QString();
  }
}

TForm12::TForm12(QWidget* parent) : QDialog(parent) {
  static constexpr plat::LocalText kHelpLine{"Cliquer sur le lien pour ouvrir la page dans votre navigateur :",
                                             "Click on the link to open the page in your browser:"};
  setObjectName(QStringLiteral("Form12"));
  setWindowTitle(QStringLiteral("Help Ormisca"));
  resize(728, 442);
  const plat::HelpWindowParts parts = plat::buildHelpWindow(*this);
  MainMenu1 = parts.menu;
  Close1 = parts.close;
  CppWebBrowser1 = parts.view;
  plat::onTriggered(Close1, [this] { Close1Click(); });
  // The page of the topic the caller set just before.
  CppWebBrowser1->navigate(HelpTopicAddress(HelpTopic), plat::localText(kHelpLine, LanguageIndex));
}

void TForm12::Close1Click() { accept(); }

}  // namespace talven
