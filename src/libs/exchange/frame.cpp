/*
 * Builds the menu bar, the tab surface and the timer of an exchange window and turns their events
 * into calls on hooks that the derived window implements. The build methods create the widgets
 * behind the public members, so they must run before those members are used, and PageControl1 must
 * exist by the first show. A language click stores the index in the shared State and then has the
 * texts set. Help clicks differ only in the topic number they pass to showHelp. Timer ticks and
 * page starts run inside plat::guard.
 */
#include "libs/exchange/frame.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "libs/exchange/controls.h"
#include "libs/exchange/shared_texts.h"
#include "libs/exchange/state.h"
#include "platform/events.h"
#include "platform/help_view.h"
#include "platform/shell.h"

namespace exchange {

// Keeps a reference to the state, not a copy, so `s` has to outlive the window.
Frame::Frame(State& s, QWidget* parent) : dialogkit::ModalWindow(parent), st(s) {}

Frame::~Frame() = default;

// Connects only the exit, language and help items. The archive items are created without handlers;
// ExportPageControls::bindCommonControls ties Rappeldunearchive2 and SupprimeruneArchiveZIP1 to
// its page, so it can run only after this method.
void Frame::buildMenus() {
  MainMenu1 = named(new QMenuBar(this), "MainMenu1");
  Fichier1 = named(MainMenu1->addMenu(QStringLiteral("Fichier")), "Fichier1");
  Sortie1 = action(this, Fichier1, "Sortie1", QStringLiteral("Sortie"));
  Importation = named(MainMenu1->addMenu(QStringLiteral("Importation")), "Importation");
  Rappeldunearchive1 = action(this, Importation, "Rappeldunearchive1", QStringLiteral("Rappel d'une archive"));
  Importation->addSeparator();
  Rappel1 = named(MainMenu1->addMenu(QStringLiteral("Exportation")), "Rappel1");
  Rappeldunearchive2 = action(this, Rappel1, "Rappeldunearchive2", QStringLiteral("Rappel d'une archive"));
  Nouvellearchive1 = action(this, Rappel1, "Nouvellearchive1", QStringLiteral("Nouvelle archive"));
  SupprimeruneArchiveZIP1 =
      action(this, Rappel1, "SupprimeruneArchiveZIP1", QStringLiteral("Supprimer une Archive (ZIP)"));
  Rappel1->addSeparator();
  Langue1 = named(MainMenu1->addMenu(QStringLiteral("Langue")), "Langue1");
  Franais1 = action(this, Langue1, "Franais1", QStringLiteral("Français"));
  Anglais1 = action(this, Langue1, "Anglais1", QStringLiteral("Anglais"));
  Italien1 = action(this, Langue1, "Italien1", QStringLiteral("Italien"));
  for (QAction* a : {Franais1, Anglais1, Italien1}) a->setCheckable(true);
  // The mark starts on French whatever st.languageIndex holds at this point.
  Franais1->setChecked(true);
  Aide1 = named(MainMenu1->addMenu(QStringLiteral("Aide")), "Aide1");
  Accslaideenligne1 = action(this, Aide1, "Accslaideenligne1", QStringLiteral("Accès à l'aide en ligne"));
  SitedeVardelis1 = action(this, Aide1, "SitedeVardelis1", QStringLiteral("Site de Vardelis"));

  plat::onTriggered(Sortie1, [this] { Sortie1Click(); });
  plat::onTriggered(Franais1, [this] { Franais1Click(); });
  plat::onTriggered(Anglais1, [this] { Anglais1Click(); });
  plat::onTriggered(Italien1, [this] { Italien1Click(); });
  plat::onTriggered(Accslaideenligne1, [this] { Accslaideenligne1Click(); });
  plat::onTriggered(SitedeVardelis1, [this] { SitedeVardelis1Click(); });
}

// Returns a widget without a parent, so the caller must place it in the window to give it an
// owner. The layout takes PageControl1 as a child of the surface, while the two hidden fields are
// children outside the layout and take no room. `hidden` is a reference to the caller's own
// pointer, which is filled in here.
QWidget* Frame::buildSurface(const char* hiddenName, QLineEdit*& hidden) {
  auto* surface = new QWidget;
  surface->setObjectName(QStringLiteral("designSurface"));
  auto* fill = new QVBoxLayout(surface);
  fill->setContentsMargins(0, 0, 0, 0);
  PageControl1 = named(new QTabWidget, "PageControl1");
  fill->addWidget(PageControl1);
  Edit14 = named(new QLineEdit(surface), "Edit14");
  Edit14->hide();
  hidden = named(new QLineEdit(surface), hiddenName);
  hidden->hide();
  return surface;
}

// Sets the interval but does not start the timer; ticks come only after someone calls start() on
// Timer1.
void Frame::buildTimer(int interval) {
  Timer1 = named(new QTimer(this), "Timer1");
  Timer1->setInterval(interval);
  connect(Timer1, &QTimer::timeout, this, [this] { plat::guard([this] { Timer1Timer(); }); });
}

// These three leave st.languageIndex alone; the click handlers below are what record a change of
// language.
void Frame::TranslateToFrench() { setTexts(0); }
void Frame::TranslateToEnglish() { setTexts(1); }
void Frame::TranslateToItalian() { setTexts(2); }

void Frame::Franais1Click() {
  // The index is stored before the texts are set, so text looked up through st.languageIndex
  // during setTexts is already in the new language.
  st.languageIndex = 0;
  TranslateToFrench();
}

void Frame::Anglais1Click() {
  st.languageIndex = 1;
  TranslateToEnglish();
}

void Frame::Italien1Click() {
  st.languageIndex = 2;
  TranslateToItalian();
}

void Frame::Accslaideenligne1Click() { showHelp(1); }
void Frame::SpeedButton49Click() { showHelp(2); }
void Frame::SpeedButton25Click() { showHelp(3); }

void Frame::SitedeVardelis1Click() { plat::openUrl(plat::makerSiteAddress()); }

void Frame::showEvent(QShowEvent* event) {
  dialogkit::ModalWindow::showEvent(event);
  // Qt sends a show event each time the window is shown again, so the flag limits this page start
  // to the first one.
  if (shown_) return;
  shown_ = true;
  runPageShow(PageControl1->currentIndex());
}

void Frame::runPageShow(int index) {
  // QTabWidget::widget returns null for an index out of range, such as the -1 that currentIndex
  // reports without tabs, and pageShown then receives that null.
  QWidget* page = PageControl1->widget(index);
  plat::guard([&] { pageShown(page); });
}

// Title and question both follow st.languageIndex, and every answer other than Yes counts as
// false.
bool askCreateBeforeClosing(const State& st, const plat::LocalText& title) {
  return plat::messages().show({plat::localText(title, st.languageIndex),
                                plat::localText(texts::kCreateBeforeClosing, st.languageIndex), plat::Buttons::YesNo,
                                plat::Icon::Information}) == plat::Answer::Yes;
}

}  // namespace exchange
