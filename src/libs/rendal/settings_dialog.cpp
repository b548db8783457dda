/*
 * Builds the settings dialog and works directly on the caller's State: radio clicks and program
 * picks are written at once, so closing has nothing left to save or undo. The constructor creates
 * the widgets with French captions, selects the stored player and limit, lays the language's texts
 * over the captions and starts the timer last. Each tick tests both program paths on disk and
 * enables the QuickTime and VLC buttons to match, which is how a newly picked program becomes
 * selectable. The attachment limit is displayed but not changed here.
 */
#include "libs/rendal/settings_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "libs/exchange/shared_texts.h"
#include "libs/kit/modal_window.h"
#include "libs/rendal/design.h"
#include "libs/rendal/links.h"
#include "libs/rendal/settings.h"
#include "libs/rendal/state.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/shell.h"

namespace rendal {
namespace {

using design::named;
using dialogkit::place;

namespace texts {
// Each entry holds French, English and Italian in that order; a new text must keep it.
constexpr plat::LocalText kCaption{"Paramètres de Ormisca", " Parameters of Ormisca ", " Parametri di Collezione "};
constexpr plat::LocalText kLabel6{"Ormisca version 1.5 (Photo et Vidéo)", "Ormisca version 1.5 (Photo and Video)",
                                  "Ormisca versione 1.5 (Foto e Video)"};
constexpr plat::LocalText kLabel2{"Volume pièce jointe", " Volume joined piece", "Volume locale unito"};
constexpr plat::LocalText kLabel1{"Volume", "Volume", "Volume "};
constexpr plat::LocalText kSpeedButton1{"Installer", "to Install ", "Installare "};
constexpr plat::LocalText kSpeedButton1Hint{"Installation du player QuickTime sur votre poste",
                                            "Installation of the QuickTime player on your station ",
                                            "Installazione del player QuickTime sulla vostra stazione"};
// French keeps the design's caption, which is this one.
constexpr plat::LocalText kSpeedButton2{"Installer", "to Install", "Installare"};
constexpr plat::LocalText kSpeedButton2Hint{"Installation du player VLC Média Player sur votre poste",
                                            "Installation of the player VLC Media Player on your station",
                                            "Installazione del player VLC Media Player sulla vostra stazione"};
constexpr plat::LocalText kRadioGroup1{"Sélection", "Selection ", "Selezione "};
constexpr plat::LocalText kRadioButton1{"Par défaut", "by default ", "Per difetto "};
constexpr plat::LocalText kSpeedButton4Hint{
    "Rechercher et sélectionner le fichier QuickTimePlayer.exe comme player actif",
    "to Search for and to select the QuickTimePlayer.exe file as active player",
    " Ricercare e selezionare lo schedario QuickTimePlayer.exe come player attivo "};
constexpr plat::LocalText kSpeedButton5Hint{"Rechercher et sélectionner le fichier vlc.exe comme player actif",
                                            "to Search for and to select the vlc.exe file as active player",
                                            " Ricercare e selezionare lo schedario vlc.exe come player attivo "};
constexpr plat::LocalText kSpeedButton3{"Fermer", " Close ", " Chiudere "};
constexpr plat::LocalText kSpeedButton3Hint{"Fermer la fenêtre des paramètres", " Close the window of the parameters ",
                                            " Chiudere la finestra dei parametri "};
constexpr plat::LocalText kLargeAttachment{"Pièce jointe volumineuse (Risque de blocage)",
                                           "voluminous joined Piece (Risk of blockage)",
                                           "Locale unito voluminoso (Rischio di blocco)"};
// A chosen file that is no program.
constexpr plat::LocalText kNotAProgram{"Ce fichier n'est pas un programme exécutable :\n%1\n",
                                       "This file is not an executable program:\n%1\n",
                                       "Questo schedario non è un programma eseguibile:\n%1\n"};
constexpr plat::LocalText kPickTitle{"Sélectionner le programme du player", "Select the program of the player",
                                     "Selezionare il programma del player"};
}  // namespace texts

// Decodes `text` as UTF-8, which accented captions such as "Vidéo" need. Bold is set on a copy of
// the label's own font, so family and size stay as they were.
QLabel* label(QWidget* parent, const char* name, const char* text, const QRect& at, bool bold = false) {
  auto* l = place(named(new QLabel(QString::fromUtf8(text)), name), parent, at);
  if (bold) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

}  // namespace

// `st` is a reference, not a copy: the State must outlive the dialog, and its other users see each
// change immediately.
TForm2::TForm2(State& s, QWidget* parent) : QDialog(parent), st(s) {
  buildDesign();
  // The player choice, the attachment limit, then the texts.
  switch (playerChoiceButton(st.playerChoice)) {
    case 1: RadioButton1->setChecked(true); break;
    // Buttons 2 and 3 are still disabled here, but setChecked works on a disabled button, so a
    // stored choice shows before the first tick.
    case 2: RadioButton2->setChecked(true); break;
    case 3: RadioButton3->setChecked(true); break;
    // A stored value outside 1 to 3 arrives as 0 and leaves the default viewer checked by
    // buildDesign; st.playerChoice itself is not corrected.
    default: break;
  }
  // Index 6 selects the item "7"; a stored index outside 0 to 9 becomes -1 and shows an empty box.
  ComboBox1->setCurrentIndex(attachmentVolumeItem(st.attachmentVolumeIndex));
  // For a language outside 0 to 2 the French captions set by buildDesign stay in place.
  if (st.languageIndex >= 0 && st.languageIndex <= 2) applyTexts(st.languageIndex);
  // The first tick comes a full interval later; until then buttons 2 and 3 are disabled and the
  // warning is hidden, whatever the state holds.
  Timer1->start();
}

// Must run before anything else touches the widget members, which are null until they are assigned
// here.
void TForm2::buildDesign() {
  setObjectName(QStringLiteral("TForm2"));
  setWindowTitle(QStringLiteral("Paramétrage"));
  // This replaces the whole default flag set and names no close-button hint; SpeedButton3 is the
  // button that closes the dialog. Changing the flags hides a visible window, so it is done before
  // showing.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint);
  setFixedSize(kDesignWidth, kDesignHeight);
  // Relies on the fixed size set just above. On a 1920 x 1080 area starting at 0,0 the centres are
  // (959, 539) and (259, 198), so the dialog moves to (700, 341). Without a primary screen the
  // position is left alone.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());

  Label6 = label(this, "Label6", "Ormisca version 1.5 (Photo et Vidéo)", {16, 10, 488, 22}, true);
  Label2 = label(this, "Label2", "Volume pièce jointe", {16, 44, 300, 20}, true);
  Label1 = label(this, "Label1", "Volume ", {16, 72, 60, 20});
  ComboBox1 = place(named(new QComboBox, "ComboBox1"), this, {80, 70, 60, 22});
  for (int mb = 1; mb <= 10; ++mb) ComboBox1->addItem(QString::number(mb));
  // Adding the first item to an empty combo box selects it, so the selection is cleared again
  // after the loop.
  ComboBox1->setCurrentIndex(-1);
  ComboBox1->setEnabled(false);
  Label3 = label(this, "Label3", "MB", {146, 72, 40, 20});
  Label11 = label(this, "Label11", "Pièce jointe volumineuse (Risque de blocage)", {196, 72, 308, 20});
  Label11->setStyleSheet(QStringLiteral("color: #800000"));
  Label11->hide();

  Label4 = label(this, "Label4", "PLAYER ", {16, 112, 70, 20}, true);
  Label5 = label(this, "Label5", "Visionneuse", {90, 112, 200, 20});
  RadioGroup1 = place(named(new QGroupBox(QStringLiteral("Sélection")), "RadioGroup1"), this, {16, 136, 200, 112});
  // The three buttons share RadioGroup1 as parent, which makes them exclude each other, and their
  // positions count from the box's corner. RadioButton2 at y 52 in a box at y 136 lies at 188,
  // level with Label10 at 190; move the box and the format labels together.
  RadioButton1 = place(named(new QRadioButton(QStringLiteral("Par défaut")), "RadioButton1"), RadioGroup1,
                       {10, 24, 180, 22});
  RadioButton2 = place(named(new QRadioButton(QStringLiteral("QuickYime")), "RadioButton2"), RadioGroup1,
                       {10, 52, 180, 22});
  RadioButton3 = place(named(new QRadioButton(QStringLiteral("VLC MédiaPlayer")), "RadioButton3"), RadioGroup1,
                       {10, 80, 180, 22});
  RadioButton1->setChecked(true);
  // Both stay disabled until Timer1Timer has found their programs on disk.
  RadioButton2->setEnabled(false);
  RadioButton3->setEnabled(false);

  Label9 = label(this, "Label9", "FORMAT VIDEO", {226, 138, 150, 20}, true);
  Label8 = label(this, "Label8", "AVI; MPEG; MPG; WMV", {226, 162, 150, 20});
  Label10 = label(this, "Label10", "MOV; MPEG; MPG; WMV...", {226, 190, 150, 20});
  Label12 = label(this, "Label12", "RAW; MOV; MPEG; MPG; WMV...", {226, 218, 150, 20});
  SpeedButton1 = place(design::button("SpeedButton1", QStringLiteral("Installer")), this, {380, 187, 86, 26});
  SpeedButton4 = place(design::button("SpeedButton4", QString()), this, {470, 187, 34, 26});
  SpeedButton2 = place(design::button("SpeedButton2", QStringLiteral("Installer")), this, {380, 215, 86, 26});
  SpeedButton5 = place(design::button("SpeedButton5", QString()), this, {470, 215, 34, 26});
  // These two buttons have no caption, so the icon and the tooltip set by applyTexts are what
  // explain them.
  for (QPushButton* pick : {SpeedButton4, SpeedButton5}) pick->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  SpeedButton3 = place(design::button("SpeedButton3", QStringLiteral("Fermer")), this, {400, 350, 104, 30});
  QFont bold = SpeedButton3->font();
  bold.setBold(true);
  SpeedButton3->setFont(bold);

  Timer1 = named(new QTimer(this), "Timer1");
  Timer1->setInterval(1000);

  plat::onRadioClick(RadioButton1, [this] { RadioButton1Click(); });
  plat::onRadioClick(RadioButton2, [this] { RadioButton2Click(); });
  plat::onRadioClick(RadioButton3, [this] { RadioButton3Click(); });
  plat::onClick(SpeedButton1, [this] { SpeedButton1Click(); });
  plat::onClick(SpeedButton2, [this] { SpeedButton2Click(); });
  plat::onClick(SpeedButton4, [this] { SpeedButton4Click(); });
  plat::onClick(SpeedButton5, [this] { SpeedButton5Click(); });
  plat::onClick(SpeedButton3, [this] { SpeedButton3Click(); });
  // The dialog is the context object of the connection, so the lambda is no longer called once the
  // dialog is destroyed.
  connect(Timer1, &QTimer::timeout, this, [this] { plat::guard([this] { Timer1Timer(); }); });
}

// Widgets not named here, such as Label3 and RadioButton3, keep their design captions in every
// language. Label11 is left out because Timer1Timer sets its text when it shows the warning.
void TForm2::applyTexts(int language) {
  auto text = [language](const plat::LocalText& t) { return plat::localText(t, language); };
  setWindowTitle(text(texts::kCaption));
  Label6->setText(text(texts::kLabel6));
  Label2->setText(text(texts::kLabel2));
  Label1->setText(text(texts::kLabel1));
  SpeedButton1->setText(text(texts::kSpeedButton1));
  SpeedButton1->setToolTip(text(texts::kSpeedButton1Hint));
  SpeedButton2->setText(text(texts::kSpeedButton2));
  SpeedButton2->setToolTip(text(texts::kSpeedButton2Hint));
  RadioGroup1->setTitle(text(texts::kRadioGroup1));
  RadioButton1->setText(text(texts::kRadioButton1));
  SpeedButton4->setToolTip(text(texts::kSpeedButton4Hint));
  SpeedButton5->setToolTip(text(texts::kSpeedButton5Hint));
  SpeedButton3->setText(text(texts::kSpeedButton3));
  SpeedButton3->setToolTip(text(texts::kSpeedButton3Hint));
}

void TForm2::RadioButton1Click() { st.playerChoice = 1; }
// No check of the program is made here: the button can be clicked only while enabled, which means
// the latest tick found the file.
void TForm2::RadioButton2Click() { st.playerChoice = 2; }
void TForm2::RadioButton3Click() { st.playerChoice = 3; }

void TForm2::SpeedButton1Click() { plat::openUrl(quickTimeDownloadAddress()); }
void TForm2::SpeedButton2Click() { plat::openUrl(vlcDownloadAddress()); }

// Passes the State's own field, so an accepted choice is stored there without a further step.
void TForm2::SpeedButton4Click() { pickProgram(st.quickTimePlayerPath); }
void TForm2::SpeedButton5Click() { pickProgram(st.vlcPlayerPath); }

// A cancelled or refused choice leaves `path` as it was. An accepted one does not change
// st.playerChoice: the user still has to click the player's radio button, which the next tick
// enables.
void TForm2::pickProgram(QString& path) {
  // The dialog opens where the program was, and leaves the process's
  // current folder as it found it.
  plat::FileRequest request;
  request.kind = plat::FileRequest::Open;
  request.title = plat::localText(texts::kPickTitle, st.languageIndex);
  request.folder = programPickFolder(path);
  request.executablesOnly = true;
  const std::optional<QString> chosen = plat::messages().chooseFile(request);
  // An empty name is treated like a cancelled dialog; otherwise it would fail the next test and
  // bring up a message with no file in it.
  if (!chosen || chosen->isEmpty()) return;
  // The same test as in Timer1Timer, so a path stored here also enables its button, as long as the
  // file stays executable.
  if (!isProgramFile(*chosen)) {
    plat::inform(plat::localText(exchange::texts::kOrmiscaInformationTitle, st.languageIndex),
                 plat::localText(texts::kNotAProgram, st.languageIndex).arg(*chosen));
    return;
  }
  path = *chosen;
}

void TForm2::SpeedButton3Click() { accept(); }

// Repeating the test notices programs installed or removed while the dialog is open. Only the
// enabled state changes: a checked button whose program disappears stays checked, and
// st.playerChoice keeps its value.
void TForm2::Timer1Timer() {
  RadioButton2->setEnabled(isProgramFile(st.quickTimePlayerPath));
  RadioButton3->setEnabled(isProgramFile(st.vlcPlayerPath));
  // Index 5 ("6") hides the warning and index 6 ("7") shows it.
  if (isLargeAttachment(st.attachmentVolumeIndex)) {
    Label11->setText(plat::localText(texts::kLargeAttachment, st.languageIndex));
    Label11->show();
  } else {
    Label11->hide();
  }
}

}  // namespace rendal
