// The elements window sPanel20: opening it, browsing the stored elements
// with the preview and the echo on the drawing, the three selection lists,
// storing, changing and deleting stored elements, "Ok", and dragging the
// panel. The bank logic is elements/element_bank.h.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstring>

#include "blocks/blocks_panel.h"
#include "bust/bust_commands.h"
#include "bust/bust_state.h"
#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "bust/bust_selection_panel.h"
#include "elements/element_bank.h"
#include "elements/element_trace.h"
#include "elements/bank_restore.h"
#include "bust/bust_measures.h"
#include "bust/personal_bank.h"
#include "platform/cp1252.h"
#include "projects/workspace_state.h"
#include "platform/paths.h"
#include "canvas/draw_history.h"
#include "elements/elements_panel.h"
#include "elements/elements_state.h"
#include "main/form1.h"
#include "platform/colors.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/object_names.h"
#include "platform/widgets.h"
#include "projects/projects_state.h"
#include "texts/texts_state.h"

namespace talven {

namespace {

QString Text(const plat::LocalText& t) { return plat::localText(t, LanguageIndex); }

void Inform(const plat::LocalText& title, const plat::LocalText& text) {
  plat::inform(Text(title), Text(text), plat::Icon::Information);
}

// True when the action was carried out; a refusal shows its box (a slot
// outside the element numbers is refused silently).
bool Carried(StoreOutcome outcome) {
  const plat::LocalText* text = nullptr;
  switch (outcome) {
    case StoreOutcome::Stored: return true;
    case StoreOutcome::NothingDrawn: text = &element_texts::NothingDrawnText; break;
    case StoreOutcome::LimitReached: text = &element_texts::LimitText; break;
    case StoreOutcome::TooLong: text = &element_texts::TooLongText; break;
    case StoreOutcome::DoesNotFit: text = &element_texts::DoesNotFitText; break;
    case StoreOutcome::NoSlot: break;
  }
  if (text) Inform(element_texts::LimitTitle, *text);
  return false;
}

// A control that is not found counts as disabled. Qt also reports a widget as disabled while one
// of its parents is, so the answer is the effective state and not just the widget's own flag.
bool Enabled(const plat::NameIndex& controls, const char* name) {
  auto* w = controls.get<QWidget>(name);
  return w && w->isEnabled();
}

}  // namespace

// Makes the two openers, which share one handler, and sends the mouse events of the preview
// picture to the panel's drag handlers. The panel's own controls are connected separately, in
// wireElements.
void TForm1::buildElementsWindow() {
  // The openers: "Création ou ajout d'élément sur le tracé" on the base
  // pattern panel and "Accès aux éléments" on the top bar, after the bust.
  auto* open =
      plat::namedButton(basePatterns_, "sSpeedButton95", "Elément", "Création ou ajout d'élément sur le tracé", false);
  // Inserting at count() - 1 keeps the last item of the column last: with 5 items the button takes
  // index 4 and the former fifth item moves below it.
  if (auto* col = qobject_cast<QVBoxLayout*>(basePatterns_->layout())) col->insertWidget(col->count() - 1, open);
  plat::onClick(open, [this] { sSpeedButton95Click(); });
  auto* access = plat::namedButton(sPanel4, "sSpeedButton43_element", "Eléments", "Accès aux éléments", true);
  topBarBust_->addWidget(access);
  plat::onClick(access, [this] { sSpeedButton95Click(); });
  // The preview covers part of the panel and receives the mouse there itself, so its press, move
  // and release are passed on for the panel to be dragged by it.
  QObject::connect(Image4_ajout, &plat::ImageView::mouseDown, this,
                   [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                     plat::guard([&] { sPanel20MouseDown(x, y); });
                   });
  QObject::connect(Image4_ajout, &plat::ImageView::mouseMove, this,
                   [this](Qt::MouseButtons b, Qt::KeyboardModifiers, int x, int y) {
                     plat::guard([&] { sPanel20MouseMove(b.testFlag(Qt::LeftButton), x, y); });
                   });
  QObject::connect(Image4_ajout, &plat::ImageView::mouseUp, this,
                   [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
                     plat::guard([this] { sPanel20MouseUp(); });
                   });

}

// The element panel, as it is made: its preview and its handlers.
void TForm1::wireElements(ElementsPanel& p) {
  {
    p.placePreview(Image4_ajout);
    plat::onClick(p.sSpeedButton25_sup, [this] { sSpeedButton25_supClick(); });
    plat::onClick(p.sSpeedButton56_annuler, [this] { sSpeedButton56_annulerClick(); });
    plat::onClick(p.sSpeedButton103_debut_element, [this] { sSpeedButton103_debut_elementClick(); });
    plat::onClick(p.sSpeedButton31_enregistrer, [this] { sSpeedButton31_enregistrerClick(); });
    plat::onClick(p.sSpeedButton27_modifier, [this] { sSpeedButton27_modifierClick(); });
    plat::onClick(p.sSpeedButton27_sauve, [this] { sSpeedButton27_sauveClick(); });
    plat::onClick(p.sSpeedButton105_supprimer, [this] { sSpeedButton105_supprimerClick(); });
    plat::onClick(p.sSpeedButton104, [this] { sSpeedButton104Click(); });
    // The direction carried by the signal is dropped, because the handler works from the position
    // the control already holds.
    QObject::connect(p.sUpDown5, &plat::UpDown::clicked, this, [this](bool) { plat::guard([this] { sUpDown5Click(); }); });
    plat::onComboChange(p.sComboBox14_type_element, [this] { sComboBox14_type_elementChange(); });
    plat::onComboChange(p.sComboBox14_type_tracer, [this] { sComboBox14_type_tracerChange(); });
    plat::onComboChange(p.sComboBox16, [this] { sComboBox16Change(); });
    plat::onCheckClick(p.sCheckBox16_echo, [this] { sCheckBox16_echoClick(); });
    plat::onCheckClick(p.sCheckBox21, [this] { sCheckBox21Click(); });
    plat::onClick(p.sSpeedButton98, [this] { sSpeedButton98Click(); });
    plat::onClick(p.sSpeedButton101_syncro, [this] { sSpeedButton101_syncroClick(); });
    plat::onClick(p.sSpeedButton31_annuler, [this] { sSpeedButton31_annulerClick(); });
    plat::onClick(p.sSpeedButton56_historique, [this] { sSpeedButton56_historiqueClick(); });
    plat::onClick(p.sSpeedButton97, [this] { sSpeedButton97Click(); });
    plat::onClick(p.sSpeedButton31_restoration, [this] { sSpeedButton31_restorationClick(); });
    plat::onClick(p.sSpeedButton108, [this] { sSpeedButton108Click(); });
    plat::onListClick(p.ListBox11, [this] { ListBox11Click(); });
    QObject::connect(p.ListBox11, &QListWidget::itemDoubleClicked, this,
                     [this] { plat::guard([this] { ListBox11DblClick(); }); });
    QObject::connect(p.sUpDown13, &plat::UpDown::clicked, this, [this](bool) { plat::guard([this] { sUpDown13Click(); }); });
    // Dragged by itself or by its preview, as every floating panel is.
    p.setMouseTracking(false);
    // The panel uses the same PanelDrag state as the preview's mouse handlers, so both ways of
    // dragging move one panel.
    plat::makeDraggable(&p, PanelDrag, ClearToolMode);
  }
}

// The order is view, tracing type, element type, and it must match the fields of ElementSelection.
// A list with no current item gives -1, which is why users of elementType check the range before
// indexing the counts.
ElementSelection TForm1::elementSelection() const {
  const ElementsPanel& p = *elements_;
  return {p.sComboBox16->currentIndex(), p.sComboBox14_type_tracer->currentIndex(),
          p.sComboBox14_type_element->currentIndex()};
}

bool TForm1::elementEchoShown() const {
  // A panel not built is hidden: it is not built for the answer.
  return controls().isShown("sPanel20") && elements_->sCheckBox16_echo->isChecked();
}

// ---- Browsing ---------------------------------------------------------------------------

void TForm1::sUpDown5Click() {
  // The central refresh of the window: it blanks the preview, repaints the figure so that an
  // earlier echo goes, counts the selection, brings the position into range and then draws the
  // element. Handlers that change the selection, the bank or the position call it to bring the
  // display up to date.
  ElementsPanel& p = *elements_;
  const ElementSelection sel = elementSelection();
  BankElementCount = 0;
  plat::Canvas& preview = Image4_ajout->canvas();
  preview.brush().color = plat::clWhite;
  preview.fillRect(0, 0, 350, 800);
  RepaintFigure();
  CountSelectionElements(sel);
  p.sSpeedButton105_supprimer->setEnabled(BankElementCount > 0);
  // Browsing wraps at both ends: with 5 elements, position 6 becomes 1 and position 0 becomes 5.
  // This needs the fresh count from CountSelectionElements just above.
  if (p.sUpDown5->position() > BankElementCount) p.sUpDown5->setPosition(1);
  if (p.sUpDown5->position() < 1) p.sUpDown5->setPosition(BankElementCount);
  p.sLabel116->setText(QString::number(p.sUpDown5->position()));
  const int type = sel.elementType;
  // The range check protects the array index; without a valid type the label is left empty.
  p.sLabel106->setText(type >= 0 && type < BankElementTypes ? QString::number(ElementTypeCounts[type]) : QString());
  p.sLabel109->setText(element_texts::CountLabel(type, LanguageIndex));
  p.sLabel114->setText(p.sLabel106->text());
  ElementEntryCount = 0;
  DrawPreviewAxis(preview);
  // The element goes to the preview in every case; the second canvas is passed only while the echo
  // box is checked, and a null pointer there means no echo on the figure.
  ElementEntryCount = DrawBankElement(sel, p.sUpDown5->position(), preview,
                                      p.sCheckBox16_echo->isChecked() ? &Image1->canvas() : nullptr, zoom());
  p.sSpeedButton98->setEnabled(BankElementCount >= 1);
  p.sSpeedButton27_modifier->setEnabled(BankElementCount > 0);
  // Browsing ends the offer to save a changed element: the button comes back only through
  // sSpeedButton27_modifierClick.
  p.sSpeedButton27_sauve->setEnabled(false);
  Image4_ajout->update();
  Image1->update();
}

// Refreshes the display first, then recounts by type for the total, and counts the selection last
// so that its result decides whether the change button is available.
void TForm1::sComboBox14_type_elementChange() {
  ElementsPanel& p = *elements_;
  sUpDown5Click();
  const ElementSelection sel = elementSelection();
  CountElementTypes(sel);
  p.sLabel107->setText(QString::number(ElementTypeCountSum()));
  const int count = CountSelectionElements(sel);
  p.sLabel114->setText(QString::number(count));
  p.sSpeedButton27_modifier->setEnabled(count >= 1);
  p.sSpeedButton27_sauve->setEnabled(false);
}

void TForm1::sComboBox14_type_tracerChange() {
  sComboBox14_type_elementChange();
  // The hint depends on the slot that TracingTypeSlot gives for the item, not on the item's index
  // itself.
  const int item = elements_->sComboBox14_type_tracer->currentIndex();
  setInfo(Text(TracingTypeSlot(item) == 4 ? element_texts::OthersHint : element_texts::SortHint), plat::clMaroon);
}

// When several flags are set, front wins over back and back over profile. The results 0, 1 and 2
// are also the item indexes of sComboBox16 and the order of the bust's side buttons; -1 means that
// no view is set.
int TForm1::traceViewIndex() const {
  if (BustFrontView == 1) return 0;
  if (BustBackView == 1) return 1;
  if (BustProfileView == 1) return 2;
  return -1;
}

// The picked view is used to refresh the bust and the bank, then the box is set to the view of the
// trace. If the trace is still the back view after a pick of item 0, the box ends on 1; without a
// view it ends on 0.
void TForm1::sComboBox16Change() {
  sCheckBox21Click();
  sComboBox14_type_elementChange();
  Inform(element_texts::TalvenTitle, element_texts::ViewBoxText);
  const int view = traceViewIndex();
  elements_->sComboBox16->setCurrentIndex(view < 0 ? 0 : view);
}

// "Buste": shows the dressing bust of the view chosen in the window, or
// removes it, then browses the bank again; zoom and scrolling stay put.
void TForm1::sCheckBox21Click() {
  const int zoomWas = sTrackBar1->value();
  const int v = ScrollBox5->verticalScrollBar()->value();
  const int h = ScrollBox5->horizontalScrollBar()->value();
  if (elements_->sCheckBox21->isChecked()) {
    // Checking the side radio runs its click handler when its state changes,
    // and only then.
    QRadioButton* const sides[] = {bustSelection_->sRadioButton19, bustSelection_->sRadioButton20,
                                   bustSelection_->sRadioButton21};
    // An empty view box gives -1, which leaves the side buttons as they are.
    const int view = elements_->sComboBox16->currentIndex();
    if (view >= 0 && view < 3) sides[view]->setChecked(true);
    sSpeedButton_rappelClick();
  } else {
    sSpeedButton_annuleClick();
  }
  sUpDown5Click();
  // The zoom goes back before the scroll bars, since a scroll bar limits a value to its present
  // range and that range depends on the size of the zoomed figure.
  sTrackBar1->setValue(zoomWas);
  sTrackBar1->repaint();
  ScrollBox5->verticalScrollBar()->setValue(v);
  ScrollBox5->horizontalScrollBar()->setValue(h);
}

// The echo is redrawn at zoom 1, and the zoom and scroll position the user had are put back
// afterwards, in that order so that the scroll ranges fit again.
void TForm1::sCheckBox16_echoClick() {
  const int zoomWas = sTrackBar1->value();
  const int h = ScrollBox5->horizontalScrollBar()->value();
  const int v = ScrollBox5->verticalScrollBar()->value();
  sTrackBar1->setValue(1);
  sUpDown5Click();
  sTrackBar1->setValue(zoomWas);
  ScrollBox5->horizontalScrollBar()->setValue(h);
  ScrollBox5->verticalScrollBar()->setValue(v);
  setInfo(Text(element_texts::ZoomHint), plat::clHighlight);
  // Zoom 10 is not kept here: a zoom of 4 comes back as 4, but one of 10 ends at 1.
  if (sTrackBar1->value() == 10) sTrackBar1->setValue(1);
}

// Uses the states that sSpeedButton95Click saved before it disabled these buttons. A saved value
// other than 1 turns the button off, so the saved values must be in place before this runs.
void TForm1::GiveBustButtonsBack() {
  controls().setEnabled("sSpeedButton84_cre_bust_face", ElementSavedButtons[0] == 1);
  controls().setEnabled("sSpeedButton85_cre_vur_derriere", ElementSavedButtons[1] == 1);
  controls().setEnabled("sSpeedButton85_cre_bras_profil", ElementSavedButtons[2] == 1);
  // The bust copy comes back with the front or back base block; without them
  // it stays as it is ("Tout retirer" also runs from the measure editors,
  // with the window closed and the copy button on).
  if (Enabled(controls(), "sSpeedButton84_cre_bust_face") || Enabled(controls(), "sSpeedButton85_cre_vur_derriere"))
    controls().setEnabled("sSpeedButton82_cpoie_buste", true);
}

// Closes the window. The echo box is cleared before the repaint, so the figure stored in the
// active view does not carry the echoed element.
void TForm1::sSpeedButton104Click() {
  ElementsPanel& p = *elements_;
  p.sSpeedButton27_modifier->setEnabled(false);
  p.sSpeedButton27_sauve->setEnabled(false);
  p.sCheckBox16_echo->setChecked(false);
  RepaintFigure();
  StoreFigureInActiveView();
  p.sSpeedButton31_enregistrer->setEnabled(false);
  p.sSpeedButton101_syncro->setEnabled(false);
  p.hide();
  ElementColouring = 0;
  GiveBustButtonsBack();
}

void TForm1::sPanel20MouseDown(int x, int y) { plat::pressPanel(PanelDrag, x, y); }

// Passes on whether the left button is held, so that a move without it can be told from a drag.
void TForm1::sPanel20MouseMove(bool leftDown, int x, int y) { plat::dragPanel(PanelDrag, elements_.get(), leftDown, x, y); }

void TForm1::sPanel20MouseUp() {
  // The tool mode is cleared only when releasePanel returns true; other releases leave the current
  // tool alone.
  if (plat::releasePanel(PanelDrag)) ClearToolMode();
}

// ---- Opening, creating and changing ------------------------------------------------------------

void TForm1::sSpeedButton95Click() {
  // Opens the window on the current trace: copies the trace, saves and disables the bust buttons,
  // chooses starting items for the three lists, then refreshes through the list handlers. The
  // order matters, because the handlers read the lists and the counts.
  ElementsPanel& p = *elements_;
  sSpeedButton32Click();
  if (MouldedMode == 1) {
    setInfo(Text(element_texts::MouldedHint), plat::clFuchsia);
    bustProjectCommands().ConfirmReturnToUnmouldedFigure();
  }
  setInfo(Text(element_texts::CreateHint), plat::clMaroon);
  // This copy is what RestoreTraceFromCopyBuffer gives back later, unless
  // sSpeedButton103_debut_elementClick takes a newer one first.
  TakeTraceCopy();
  ShownElementNumber = AddedElementCount;
  controls().setEnabled("sComboBox13_selection_type", false);
  controls().setEnabled("sUpDown4", false);
  auto enabled = [this](const char* name) { return Enabled(controls(), name); };
  // The states have to be read before the loop below disables the buttons; read afterwards they
  // would all be 0.
  ElementSavedButtons[0] = enabled("sSpeedButton84_cre_bust_face") ? 1 : 0;
  ElementSavedButtons[1] = enabled("sSpeedButton85_cre_vur_derriere") ? 1 : 0;
  ElementSavedButtons[2] = enabled("sSpeedButton85_cre_bras_profil") ? 1 : 0;
  // An enabled bust copy button also counts as an enabled front button. With front off and copy
  // on, the first value becomes 1, and GiveBustButtonsBack then enables both.
  if (enabled("sSpeedButton82_cpoie_buste")) ElementSavedButtons[0] = 1;
  for (const char* name : {"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_vur_derriere",
                           "sSpeedButton85_cre_bras_profil", "sSpeedButton82_cpoie_buste",
                           "sSpeedButton84_copie_bust_derriere", "sSpeedButton84_profil"})
    controls().setEnabled(name, false);
  p.sLabel144->setText(QString::number(AddedElementCount));
  p.sLabel142->setText(QStringLiteral("0"));
  BaseTraceTop = FigureTop;
  ElementColouring = 0;
  BankElementCount = 0;

  CountElementTypes(elementSelection());
  p.sComboBox14_type_element->setCurrentIndex(0);
  int first = -1;
  // Finds the first type that has elements: counts of 0, 0, 3 give index 2. The search stops at
  // the first hit, and first stays -1 when the bank has nothing for the selection.
  for (int t = 0; t < BankElementTypes && first < 0; ++t)
    if (ElementTypeCounts[t] >= 1) first = t;
  if (first >= 0) {
    p.sComboBox14_type_element->setCurrentIndex(first);
    p.sLabel106->setText(QString::number(ElementTypeCounts[first]));
    sComboBox14_type_elementChange();
  } else {
    p.sLabel114->setText(p.sLabel106->text());
  }
  p.sLabel107->setText(QString::number(ElementTypeCountSum()));
  // Without a view flag the view box keeps its item.
  if (const int view = traceViewIndex(); view >= 0) p.sComboBox16->setCurrentIndex(view);
  const int type = garmentTypeIndex();
  // The garment type serves as the starting tracing type; an index outside the list falls back to
  // item 0.
  p.sComboBox14_type_tracer->setCurrentIndex(type >= 0 && type < p.sComboBox14_type_tracer->count() ? type : 0);
  sComboBox14_type_tracerChange();
  // Shown again because sComboBox14_type_tracerChange has just put its own hint in the same place.
  setInfo(Text(element_texts::CreateHint), plat::clMaroon);
  // The width of 345 is the one sSpeedButton56_historiqueClick tests to tell whether its list is
  // folded away; the two must be changed together.
  p.setGeometry(964, 20, 345, 833);
  p.show();
  p.raise();
  DrawPreviewAxis(Image4_ajout->canvas());
  Image4_ajout->update();
}

// Puts the trace back as it was at the last TakeTraceCopy. The number of added elements can change
// with it, so the label and the browse position are adjusted before the repaint.
void TForm1::RestoreTraceFromCopyBuffer() {
  ElementsPanel& p = *elements_;
  GiveTraceCopyBack();
  p.sLabel144->setText(QString::number(AddedElementCount));
  // For example, position 4 becomes 2 when only 2 added elements remain.
  if (p.sUpDown13->position() > AddedElementCount) p.sUpDown13->setPosition(AddedElementCount);
  RepaintFigure();
  if (p.sUpDown5->position() > 0) p.sSpeedButton98->setEnabled(true);
  // Callers that want the mirrored copy offered must enable this button after the call, as
  // sSpeedButton31_enregistrerClick does.
  p.sSpeedButton101_syncro->setEnabled(false);
}

void TForm1::sSpeedButton103_debut_elementClick() {
  ElementsPanel& p = *elements_;
  // The selection is counted again so that the limit check which follows works on fresh numbers.
  CountSelectionElements(elementSelection());
  if (BankLimitReached()) {
    Inform(element_texts::LimitTitle, element_texts::LimitText);
    return;
  }
  if (MouldedMode == 0) Inform(element_texts::NewOnFlatTitle, element_texts::NewOnFlatText);
  // With the echo on, the copied trace is put back first, so the new element starts from it.
  if (p.sCheckBox16_echo->isChecked()) RestoreTraceFromCopyBuffer();
  p.sSpeedButton27_modifier->setEnabled(false);
  p.sSpeedButton27_sauve->setEnabled(false);
  StartNewElement();
  // Moving and deleting added elements are off while a new one is drawn; sUpDown13Click enables
  // them again once an element is selected.
  controls().setEnabled("sSpeedButton24_dep", false);
  p.sSpeedButton25_sup->setEnabled(false);
  p.sSpeedButton31_enregistrer->setEnabled(true);
  // Replaces the copy taken when the window opened; this is the trace that comes back once the new
  // element has been stored.
  TakeTraceCopy();
  p.sCheckBox16_echo->setChecked(false);
  setInfo(Text(element_texts::CreateHint), plat::clMaroon);
  setInfo(Text(element_texts::CurvedHint), plat::clFuchsia);
}

void TForm1::sSpeedButton31_enregistrerClick() {
  ElementsPanel& p = *elements_;
  // The type is noted before storing and set again afterwards, so the window stays on the type the
  // element was stored under.
  const int type = p.sComboBox14_type_element->currentIndex();
  if (!Carried(StoreDrawnElement(elementSelection(), nullptr))) return;
  p.sComboBox14_type_element->setCurrentIndex(type);
  sComboBox14_type_elementChange();
  // The position goes to the type's count, so 4 elements give position 4, the last one. The counts
  // are fresh because the list handler has just run.
  p.sUpDown5->setPosition(type >= 0 && type < BankElementTypes ? ElementTypeCounts[type] : 0);
  sUpDown5Click();
  RestoreTraceFromCopyBuffer();
  // Must follow RestoreTraceFromCopyBuffer, which turns this button off.
  p.sSpeedButton101_syncro->setEnabled(true);
  setInfo(Text(element_texts::SavedHint), plat::clMaroon);
}

void TForm1::sSpeedButton27_modifierClick() {
  ElementsPanel& p = *elements_;
  // A refusal leaves before any button is touched, so the save button is enabled only when a
  // change has really begun.
  if (!Carried(StartChangingElement(elementSelection(), p.sUpDown5->position()))) return;
  controls().setEnabled("sSpeedButton24_dep", false);
  p.sSpeedButton25_sup->setEnabled(false);
  p.sSpeedButton27_sauve->setEnabled(true);
  RepaintFigure();
}

void TForm1::sSpeedButton27_sauveClick() {
  ElementsPanel& p = *elements_;
  // After a refusal the save button stays enabled and the changed drawing stays on the figure, so
  // the user can correct it and try again.
  if (!Carried(SaveChangedElement(elementSelection(), p.sUpDown5->position()))) return;
  p.sSpeedButton27_sauve->setEnabled(false);
  // The trace comes back before browsing, so that an echo is drawn over the restored figure and
  // not lost in its repaint.
  RestoreTraceFromCopyBuffer();
  sUpDown5Click();
  ElementColouring = 0;
}

void TForm1::sSpeedButton105_supprimerClick() {
  ElementsPanel& p = *elements_;
  const int slot = p.sUpDown5->position();
  // Valid slots run from 1 to BankSlots - 1; position 0, which an empty selection can give, asks
  // nothing.
  if (slot < 1 || slot >= BankSlots) return;
  const plat::Answer answer = plat::ask(Text(element_texts::TalvenTitle), Text(element_texts::DeleteQuestion),
                                        plat::Buttons::YesNo);
  // The deletion is evaluated only after a Yes, so a No cannot reach the bank.
  if (answer == plat::Answer::Yes && DeleteBankElement(elementSelection(), slot)) {
    plat::Canvas& preview = Image4_ajout->canvas();
    preview.brush().color = plat::clWhite;
    preview.fillRect(0, 0, 300, 700);
    // Steps back to the element before the deleted one. Deleting slot 3 of 3 gives 2; deleting
    // slot 1 of 3 gives 0, which sUpDown5Click wraps to 2, the new last one.
    p.sUpDown5->setPosition(slot - 1);
    sUpDown5Click();
    p.sLabel107->setText(QString::number(ElementTypeCountSum()));
    sComboBox14_type_elementChange();
    sUpDown5Click();
  }
  // These two run after a No as well, so the figure is refreshed whatever the answer.
  sSpeedButton51Click();
  sCheckBox16_echoClick();
}

// ---- Elements on the trace ------------------------------------------------------------

void TForm1::elementStepCount(bool shown) {
  // The add handlers call this with false before the change and with true after it. The last step
  // is updated both times, while the shown step follows only once the change is complete.
  LastStepNumber = CurrentStepNumber();
  controls().setCaption("sLabel135", QString::number(LastStepNumber));
  if (shown) ShownStepNumber = LastStepNumber;
}

namespace {
// A trace with no view flag is the front view; a zoom above 3 comes down to 1.
void DefaultViewAndZoom(TForm1& f) {
  if (BustFrontView != 1 && BustBackView != 1 && BustProfileView != 1) BustFrontView = 1;
  if (f.sTrackBar1->value() > 3) f.sTrackBar1->setValue(1);
}
}  // namespace

// The viewed element onto the trace; false (with the box) when it does not fit
// or the trace holds its 29 elements already.
bool TForm1::addElementToTrace(bool mirrored) {
  ElementsPanel& p = *elements_;
  const AddOutcome outcome = AddElementToTrace(elementSelection(), p.sUpDown5->position(), mirrored);
  if (outcome == AddOutcome::DoesNotFit) Inform(element_texts::LimitTitle, element_texts::DoesNotFitText);
  if (outcome == AddOutcome::TooMany) Inform(element_texts::LimitTitle, element_texts::TooManyText);
  if (outcome != AddOutcome::Added) return false;
  // Reached only after a successful addition, so a refused element leaves the label as it was.
  p.sLabel144->setText(QString::number(AddedElementCount));
  return true;
}

void TForm1::sSpeedButton98Click() {
  ElementsPanel& p = *elements_;
  // Refused before anything is asked or recorded.
  if (const AddOutcome can = CanAddElement(); can != AddOutcome::Added) {
    Inform(element_texts::LimitTitle,
           can == AddOutcome::TooMany ? element_texts::TooManyText : element_texts::DoesNotFitText);
    return;
  }
  // Confirmation is asked for the first element on the trace only; later ones just show a notice.
  if (AddedElementCount == 0) {
    const plat::Answer answer = plat::ask(Text(element_texts::AddQuestionTitle), Text(element_texts::AddQuestion),
                                          plat::Buttons::YesNo);
    if (answer != plat::Answer::Yes) return;
  } else {
    setInfo(Text(element_texts::AddedNotice), plat::clFuchsia);
  }
  // One history step is recorded before the element is added and another at the end, so the
  // history holds the figure on both sides of the change.
  RecordFigureHistoryStep(canvasHost());
  elementStepCount(false);
  DefaultViewAndZoom(*this);
  for (const char* name : {"sSpeedButton83_correction_point", "sSpeedButton91", "sSpeedButton24_dep"})
    controls().setEnabled(name, false);
  p.sSpeedButton25_sup->setEnabled(false);
  if (!addElementToTrace(false)) return;
  RepaintFigure();
  p.sSpeedButton31_annuler->setEnabled(true);
  p.sSpeedButton101_syncro->setEnabled(true);
  StoreFigureInActiveView();
  ProjectModified = 1;
  // Adding is off until the user browses again or the trace is restored, so a second click does
  // not add the same element twice.
  p.sSpeedButton98->setEnabled(false);
  RecordFigureHistoryStep(canvasHost());
  elementStepCount(true);
}

// Adds the viewed element mirrored, with the same checks and the same pair of history steps as
// sSpeedButton98Click but without a question. The button then turns itself off, so each offer
// gives one mirrored copy.
void TForm1::sSpeedButton101_syncroClick() {
  ElementsPanel& p = *elements_;
  if (const AddOutcome can = CanAddElement(); can != AddOutcome::Added) {
    Inform(element_texts::LimitTitle,
           can == AddOutcome::TooMany ? element_texts::TooManyText : element_texts::DoesNotFitText);
    return;
  }
  RecordFigureHistoryStep(canvasHost());
  elementStepCount(false);
  DefaultViewAndZoom(*this);
  controls().setEnabled("sSpeedButton24_dep", false);
  p.sSpeedButton25_sup->setEnabled(false);
  if (!addElementToTrace(true)) return;
  RepaintFigure();
  StoreFigureInActiveView();
  p.sSpeedButton101_syncro->setEnabled(false);
  ProjectModified = 1;
  RecordFigureHistoryStep(canvasHost());
  elementStepCount(true);
}

// Browses the elements already on the trace and selects the one shown, which is what makes moving
// and deleting available.
void TForm1::sUpDown13Click() {
  ElementsPanel& p = *elements_;
  const int n = AddedElementCount;
  const int position = WrapAddedPosition(p.sUpDown13->position(), n);
  if (position != p.sUpDown13->position()) p.sUpDown13->setPosition(position);
  // The position shown is the one browsed, 1 when no element is added.
  p.sLabel142->setText(QString::number(position));
  // The repaint removes the mark of the element browsed before; the current one has to be drawn
  // after it.
  RepaintFigure();
  if (n <= 0) {
    // Clears the selection byte by byte, so LineSelection must remain a plain, trivially copyable
    // type.
    std::memset(&LineSelection, 0, sizeof LineSelection);
    Image1->update();
    return;
  }
  DrawAddedElement(position, Image1->canvas(), zoom());
  SelectAddedElement(position);
  controls().setEnabled("sSpeedButton24_dep", true);
  p.sSpeedButton25_sup->setEnabled(true);
  Image1->update();
}

void TForm1::sSpeedButton24_depClick() {
  // Recorded before the move tool is started, so that the history holds the figure with the
  // element still in its old place.
  RecordFigureHistoryStep(canvasHost());
  elementStepCount(false);
  if (BustFrontView != 1 && BustBackView != 1 && BustProfileView != 1) BustFrontView = 1;
  sSpeedButton111Click();
  ProjectModified = 1;
}

void TForm1::sSpeedButton31_annulerClick() {
  ElementsPanel& p = *elements_;
  // Done before the question, so a trace without a view becomes the front view even when the
  // answer is No.
  if (BustFrontView != 1 && BustBackView != 1 && BustProfileView != 1) BustFrontView = 1;
  const plat::Answer answer = plat::ask(Text(element_texts::RemoveQuestionTitle), Text(element_texts::RemoveQuestion),
                                        plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) return;
  sSpeedButton32Click();
  p.sSpeedButton27_modifier->setEnabled(false);
  p.sSpeedButton27_sauve->setEnabled(false);
  p.sCheckBox16_echo->setChecked(false);  // runs its handler when it was checked
  // Comes after the echo box, whose handler browses the bank again and could still use the state
  // of the window.
  p.sSpeedButton101_syncro->setEnabled(false);
  p.sSpeedButton31_enregistrer->setEnabled(false);
  RemoveAddedElements();
  p.sLabel144->setText(QStringLiteral("0"));
  p.sLabel142->setText(QStringLiteral("0"));
  p.sUpDown13->setPosition(1);
  // With no added elements left, the bust buttons return to the states saved when the window
  // opened.
  GiveBustButtonsBack();
  RepaintFigure();
  p.sSpeedButton31_annuler->setEnabled(true);
  p.sSpeedButton101_syncro->setEnabled(false);
  StoreFigureInActiveView();
  ProjectModified = 1;
  // Adding is offered again only if the last count of the selection found at least one element.
  p.sSpeedButton98->setEnabled(BankElementCount >= 1);
}

// ---- The bank's history, restores and import ------------------------------------------------

namespace {
// Buste_personnel of the work folder as the current folder; false when it
// is missing (and could not be made with `create`).
bool EnterBankFolder(bool create) {
  const QString folder = WorkspaceFolder + QStringLiteral("/Buste_personnel");
  if (create) plat::makeFolder(folder);
  // The current folder changes only if the directory exists. It is shared by the whole process, so
  // callers pair this with LeaveBankFolder.
  return QFileInfo(folder).isDir() && plat::setCurrentFolder(folder);
}
void LeaveBankFolder() {
  // Callers run this even when entering failed; without a work folder the current folder is left
  // alone.
  if (!WorkspaceFolder.isEmpty()) plat::setCurrentFolder(WorkspaceFolder);
}
}  // namespace

// Goes by the selection and not by the current row, and returns an empty string when nothing is
// selected. Callers treat that as "no file chosen".
QString TForm1::selectedBankEntry() const {
  const QListWidget* list = elements_->ListBox11;
  const QList<QListWidgetItem*> selected = list->selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

void TForm1::sSpeedButton56_historiqueClick() {
  ElementsPanel& p = *elements_;
  const bool entered = EnterBankFolder(true);
  // The file name is relative, so this test works only between EnterBankFolder and
  // LeaveBankFolder.
  p.sSpeedButton108->setEnabled(entered && QFileInfo::exists(QStringLiteral("buste_person.bin")));
  p.sLabel157->setText(HistoryCaption(selectedBankEntry()));
  ListPersonalBustFiles();
  p.ListBox11->clear();
  // At most 120 names are shown, even if the count is higher.
  for (int i = 0; i < PersonalBustFileCount && i < 120; ++i) p.ListBox11->addItem(plat::getField(PersonalBustFileList[i]));
  p.ListBox11->setCurrentRow(-1);
  p.ListBox11->clearSelection();
  p.sSpeedButton97->setEnabled(false);  // nothing is selected any more
  // Each click switches between two widths: 345 becomes 553 and shows the list, and any other
  // width returns to 345 and hides it. The list is refilled both times.
  const bool widen = p.width() == 345;
  p.resize(widen ? 553 : 345, p.height());
  p.ListBox11->setVisible(widen);
  LeaveBankFolder();
}

void TForm1::ListBox11Click() {
  ElementsPanel& p = *elements_;
  const QString entry = selectedBankEntry();
  if (entry.isEmpty()) return;
  p.Label225->setText(entry);
  p.sLabel157->setText(entry);
  p.sSpeedButton97->setEnabled(true);
  p.sSpeedButton108->setEnabled(true);
}

void TForm1::ListBox11DblClick() { sSpeedButton97Click(); }

// Brings the count of the selection, the counts by type and the total back in line after the
// bank's contents were replaced or extended.
void TForm1::recountElementBank() {
  const ElementSelection sel = elementSelection();
  CountSelectionElements(sel);
  CountElementTypes(sel);
  elements_->sLabel107->setText(QString::number(ElementTypeCountSum()));
}

// Shared by the backup restore and the history restore. It asks, reads the file from the bank
// folder, and on success recounts and shows the first type that has elements; a No or a failed
// read leaves the window's lists untouched.
void TForm1::restoreElementBank(const QString& title, const QString& fileName) {
  ElementsPanel& p = *elements_;
  const plat::Answer answer = plat::ask(title, Text(element_texts::RestoreQuestion), plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) return;
  const bool entered = EnterBankFolder(false);
  // A folder that cannot be entered is reported like an unreadable file. Unlike the import, this
  // does not create the folder.
  const BankRestoreOutcome outcome = entered ? RestoreBankFile(fileName) : BankRestoreOutcome::Unreadable;
  LeaveBankFolder();
  if (outcome != BankRestoreOutcome::Restored) {
    plat::inform(Text(element_texts::RestoreTitle), element_texts::UnreadableText(fileName, LanguageIndex),
                 plat::Icon::Warning);
    return;
  }
  plat::putField(PersonalBankFileName, fileName);
  // The restored names make the list, so the exit writes them back.
  FillPersonalBustList();
  recountElementBank();
  // A negative result means the restored bank has no type in use, so no type is chosen and only
  // the count label is copied.
  const int type = FirstElementTypeInUse();
  if (type >= 0) {
    p.sComboBox14_type_element->setCurrentIndex(type);
    p.sLabel106->setText(QString::number(ElementTypeCounts[type]));
    sComboBox14_type_elementChange();
    p.sLabel109->setText(RestoredTypeName(type, LanguageIndex));
  } else {
    p.sLabel114->setText(p.sLabel106->text());
  }
}

void TForm1::sSpeedButton31_restorationClick() {
  restoreElementBank(Text(element_texts::RestoreTitle), QLatin1String(PersonalBankBackupFile));
  elements_->sSpeedButton97->setEnabled(false);
}

void TForm1::sSpeedButton97Click() {
  ElementsPanel& p = *elements_;
  const QString entry = selectedBankEntry();
  if (HistoryEntryUsable(entry)) restoreElementBank(HistoryCaption(entry), entry + QStringLiteral(".bin"));
  // The selection is dropped whether or not the restore took place, so the next one needs a new
  // click in the list.
  p.ListBox11->clearSelection();
  p.ListBox11->setCurrentRow(-1);
  p.sSpeedButton97->setEnabled(false);
}

void TForm1::sSpeedButton108Click() {
  ElementsPanel& p = *elements_;
  QString entry = selectedBankEntry();
  // Every early exit goes through this, which leaves the list with no entry chosen and the restore
  // button off.
  const auto refuse = [&p] {
    p.ListBox11->clearSelection();
    p.ListBox11->setCurrentRow(-1);
    p.sSpeedButton97->setEnabled(false);
  };
  // An empty entry is allowed and stands for the default bank file; a chosen entry that is not
  // usable ends here without a box.
  if (!entry.isEmpty() && !HistoryEntryUsable(entry)) return refuse();
  const plat::Answer answer =
      plat::ask(HistoryCaption(entry), Text(element_texts::ImportQuestion), plat::Buttons::YesNo);
  if (answer != plat::Answer::Yes) return refuse();
  // An entry named "abc" gives "abc.bin", while no entry gives PersonalBankFile.
  const QString fileName = entry.isEmpty() ? QLatin1String(PersonalBankFile) : entry + QStringLiteral(".bin");
  const bool entered = EnterBankFolder(true);
  const BankRestoreOutcome outcome = entered ? ImportPreviousBankElements(fileName) : BankRestoreOutcome::Unreadable;
  LeaveBankFolder();
  if (outcome != BankRestoreOutcome::Restored) {
    // A file of the wrong version gets its own message; the remaining failures share the
    // unreadable-file warning, which names the file.
    if (outcome == BankRestoreOutcome::NotPreviousVersion)
      Inform(element_texts::LimitTitle, element_texts::NotPreviousVersion);
    else
      plat::inform(Text(element_texts::LimitTitle), element_texts::UnreadableText(fileName, LanguageIndex),
                   plat::Icon::Warning);
    return refuse();
  }
  recountElementBank();
  // The import keeps the chosen type and only refreshes its counts, where a restore moves to the
  // first type in use.
  const int type = p.sComboBox14_type_element->currentIndex();
  p.sLabel106->setText(type >= 0 && type < BankElementTypes ? QString::number(ElementTypeCounts[type]) : QString());
  p.sLabel109->setText(element_texts::CountLabel(type, LanguageIndex));
  p.sLabel114->setText(p.sLabel106->text());
  Inform(element_texts::LimitTitle, element_texts::ImportDone);
  p.hide();
}

}  // namespace talven
