// The main window behind the project file and save commands: the controls
// they read and write and the window commands they run. Installed when the
// window is built, removed when it goes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "blocks/garment_picker_panel.h"
#include "bust/base_measure_texts.h"
#include "main/form1.h"
#include "projects/collections_panel.h"
#include "projects/project_record.h"
#include "projects/project_save.h"

namespace talven {

namespace {

// Two adapters here answer the project code through interfaces: one for the save commands, one for
// the project record. Each registers itself in its constructor, so building the object is all the
// installation it needs, and each is a Qt child of the form, which deletes it. That happens after
// TForm1's own members are gone, so the destructors may compare and clear the registration but
// must not reach through form_. Widgets looked up by name may be absent, and such getters then
// give a fixed answer or the base class's.
class WindowSaveControls final : public QObject, public ProjectSaveControls {
 public:
  explicit WindowSaveControls(TForm1* form) : QObject(form), form_(form) { setProjectSaveControls(this); }
  ~WindowSaveControls() override {
    // Clears the registration only while it still points here; an adapter registered later by
    // another window stays in place.
    if (&projectSaveControls() == this) setProjectSaveControls(nullptr);
  }

  // Gives -1 when no collection is selected, as Qt does for an empty selection.
  int collectionIndex() const override { return form_->collections().ComboBox10->currentIndex(); }
  QString collectionText() const override { return form_->collections().ComboBox10->currentText(); }
  bool modelFolderChecked() const override {
    // The browser's "Modèle" and the tab's "Nouveau modèle de talven" are
    // ticked together; without the browser the tab's radio says it.
    auto* model = form_->controls().get<QRadioButton>("sRadioButton11");
    if (!model) model = form_->controls().get<QRadioButton>("RadioButton4");
    return model && model->isChecked();
  }
  bool autoSaveAsPattern() const override {
    // Without the box the answer is true: a missing box counts as ticked, the reverse of
    // modelFolderChecked.
    auto* box = form_->controls().get<QCheckBox>("sCheckBox20");
    return !box || box->isChecked();
  }
  int userFolderIndex() const override { return form_->collections().ListBox3->currentRow(); }
  QString userFolderText() const override {
    // currentItem is null when no row is selected; the text is then empty, matching the -1 of
    // userFolderIndex.
    const QListWidgetItem* item = form_->collections().ListBox3->currentItem();
    return item ? item->text() : QString();
  }
  int mannequinIndex() const override {
    auto* list = form_->controls().get<QComboBox>("ComboBox3");
    // -1 stands both for a missing list and for a list with no choice.
    return list ? list->currentIndex() : -1;
  }
  void showProjectName(const QString& caption, const QString& statusText) override {
    form_->setWindowTitle(caption);
    form_->sStatusBar1->setPanelText(3, statusText);
  }
  void setDatedPartCaption(const QString& text) override {
    if (auto* label = form_->controls().get<QLabel>("Label225")) label->setText(text);
  }
  void repaintWindow() override { form_->update(); }
  bool frontBustButtonEnabled() const override {
    auto* button = form_->controls().get<QWidget>("sSpeedButton82_cpoie_buste");
    // A missing button reads as disabled.
    return button && button->isEnabled();
  }
  void setFrontBustButtonEnabled(bool enabled) override {
    if (auto* button = form_->controls().get<QWidget>("sSpeedButton82_cpoie_buste")) button->setEnabled(enabled);
  }
  void prepareVersionRestore() override {
    // Changing the page emits currentChanged, which buildSettingsTab connects to sTabSheet4Show,
    // so the guidance line may change here too.
    form_->sPageControl2->setCurrentWidget(form_->sTabSheet4);
    // 10 is the same slider position that ResetProject sets.
    form_->sTrackBar1->setValue(10);
  }
  void recallProject() override { form_->RecallProject(-1); }
  // Calls the slider's handler directly, so the zoom is applied even though the slider's value has
  // not changed.
  void applyZoom() override { form_->sTrackBar1Change(); }

 private:
  TForm1* form_;
};

// The base-block edit of each BaseMeasures slot that one fills.
const char* BaseMeasureEditName(int slot) {
  // The names are matched as text when the program runs, so the compiler does not catch a misspelt
  // one. A slot without an edit gives nullptr, which both callers test before using the name.
  switch (slot) {
    case bmNeck: return "tour_de_cou11";
    case bmArm: return "tour_bras111";
    case bmLowerArm: return "tour_bras11111";
    case bmArmLength: return "longueur_bras111";
    case bmArmholeLength: return "longueur_emmenchure11";
    case bmBackHeight: return "hauteur_dos11";
    case bmShoulderWidth: return "largeur_epaule11";
    case bmSkirtHeight: return "hauteur_jupe11";
    case bmWaist: return "tour_taille11";
    case bmWaistCopy: return "tour_taille1111";
    case bmHem: return "contour_bas11";
    case bmTrousersHip: return "tour_hanche_pantalon";
    case bmThigh: return "sEdit14_contour_cuisse_pantalon";
    case bmKnee: return "sEdit19_contour_genous_pantalon";
    case bmAnkle: return "sEdit22_contour_cheville_pantalon";
    case bmWaistToHip: return "sEdit16_taille_hanche_pantalon";
    case bmRise: return "sEdit14_montant_pantalon";
    case bmKneeHeight: return "sEdit18_hauteur_genoux_pantalon";
    case bmWaistToAnkle: return "sEdit17_taille_chevile_pantalon";
    default: return nullptr;
  }
}

// Lays the window's controls over PlainProjectControls. The setters and the two notifications run
// the base class first and then update the window; baseMeasureText and trousersEaseIndex read the
// window and fall back on the base class when the control or text is not there.
class WindowRecordControls final : public QObject, public PlainProjectControls {
 public:
  explicit WindowRecordControls(TForm1* form) : QObject(form), form_(form) { setProjectRecordControls(this); }
  ~WindowRecordControls() override {
    if (&projectRecordControls() == this) setProjectRecordControls(nullptr);
  }

  // The base measures live in the base-block edits' texts the full trace
  // save reads.
  QString baseMeasureText(int slot) const override {
    const char* name = BaseMeasureEditName(slot);
    // Two cases end in the base class's text: a slot that has no edit name, and a name for which
    // no text is found.
    const QString* text = name ? BaseMeasureTextNamed(QLatin1String(name)) : nullptr;
    return text ? *text : PlainProjectControls::baseMeasureText(slot);
  }
  void setBaseMeasureText(int slot, const QString& text) override {
    PlainProjectControls::setBaseMeasureText(slot, text);
    if (const char* name = BaseMeasureEditName(slot)) WriteBaseMeasureText(QLatin1String(name), text);
  }

  void setFrontNeckHeightText(const QString& text) override {
    PlainProjectControls::setFrontNeckHeightText(text);
    WriteBaseMeasureText(QStringLiteral("sEdit12_hauteur_colle"), text);
  }
  int trousersEaseIndex() const override {
    auto* list = form_->controls().get<QComboBox>("sComboBox17");
    return list ? list->currentIndex() : PlainProjectControls::trousersEaseIndex();
  }
  void setTrousersEaseIndex(int index) override {
    PlainProjectControls::setTrousersEaseIndex(index);
    // An index the list does not have becomes -1, no selection: with 5 items, 4 is kept and 5
    // gives -1. The base class has already received the index unchanged.
    if (auto* list = form_->controls().get<QComboBox>("sComboBox17"))
      list->setCurrentIndex(index >= -1 && index < list->count() ? index : -1);
  }
  int garmentTypeIndex() const override { return form_->garmentTypeIndex(); }
  void setGarmentTypeIndex(int index) override {
    PlainProjectControls::setGarmentTypeIndex(index);
    QComboBox* list = form_->garmentPicker().sComboBox13_selection_type;
    // The same range rule as for the trousers ease list: -1 clears the choice, and so does an
    // index past the end.
    list->setCurrentIndex(index >= -1 && index < list->count() ? index : -1);
  }
  void projectUnpacked() override {
    PlainProjectControls::projectUnpacked();
    form_->Image1->setCursor(Qt::PointingHandCursor);
    if (auto* undo = form_->controls().get<QWidget>("sSpeedButton26")) undo->setEnabled(true);
    // Repaints at the current zoom, where thumbnailLoaded moves the zoom slider instead.
    form_->RepaintFigure();
  }
  void thumbnailLoaded() override {
    PlainProjectControls::thumbnailLoaded();
    form_->Image1->setCursor(Qt::PointingHandCursor);
    if (auto* undo = form_->controls().get<QWidget>("sSpeedButton26")) undo->setEnabled(true);
    form_->sTrackBar1->setValue(1);
  }

 private:
  TForm1* form_;
};

}  // namespace

void TForm1::installProjectAdapters() {
  // No pointer is kept: the form passed as parent owns both objects, and their constructors do the
  // registering.
  new WindowSaveControls(this);
  new WindowRecordControls(this);
}

}  // namespace talven
