// The main window. It owns every control of the drawing program; the
// controls are built by panel builders kept beside the code that uses them
// (drawing area and status bar, settings, collections, measurements, bust,
// menus), and each control's objectName is the name the code knows it by.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "main/form1_controls.h"
#include "main/form1_panels.h"
#include "platform/canvas.h"
#include "platform/object_names.h"
#include "platform/resting_timers.h"
#include "platform/widgets.h"

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTimer;
class QTabWidget;
class QProgressBar;
class QScrollBar;
class QToolButton;
class QWidget;

namespace talven {
namespace base_measures_parts {
class Reader;  // main/base_measures_parts.h
}

struct ZoomChangeResult;  // canvas/zoom.h
struct ToolEnablingInputs;  // canvas/tool_enabling.h
class BustPanel;          // bust/bust_measures.h
class CollectionsPanel;   // projects/collections_panel.h
class BrowserPanel;       // projects/browser_panel.h
class MeasuresPanel;      // measures/measures_panel.h
class RetouchPanel;       // editing/retouch_panel.h
class ShapingPanel;       // editing/shaping_panel.h
class LinePanel;          // editing/line_panel.h
class HeightWidthPanel;   // editing/height_width_panel.h
class GarmentPickerPanel; // blocks/garment_picker_panel.h
class MeasureTablePanel;  // measures/measure_table_panel.h
class BustTabPanel;       // bust/bust_panel.h
class BustCreationPanel;  // bust/bust_creation_panel.h
class BaseMeasuresPanel;  // bust/base_measures_panel.h
class BustSelectionPanel; // bust/bust_selection_panel.h
class BaseBlocksPanel;    // blocks/blocks_panel.h
struct BustViewInputs;    // bust/bust_views.h
struct BustViewResult;    // bust/bust_views.h
enum class BustStep;      // bust/bust_project.h
class BustWindowAdapter;  // form1_bust.cpp
class MouldProjectionPanel;  // bust/mould_projection_panel.h
class TrousersPanel;         // blocks/trousers_panel.h
class SizePanel;          // measures/size_panel.h
class PlanLinesPanel;     // plans/plan_lines_panel.h
class SizeDifferencePanel;  // measures/size_difference_panel.h
class LinkCorrectionPanel;  // plans/link_correction_panel.h
class MarginsPanel;         // outlines/margins_panel.h
class TableCreationPanel; // measures/table_creation_panel.h
class MeasureDeviationPanel;  // measures/measure_deviation_panel.h
struct PlanRef;           // plans/plan_selection.h
struct AllLengthsToggleResult;  // canvas/line_lengths.h
class SettingsPanel;      // main/settings_panel.h
struct ContourSurfaces;   // plans/contour_steps.h
struct PointReadout;      // plans/contour_steps.h
struct PlanMessage;       // plans/contour_steps.h
class CuttingPlanPanel;   // plans/cutting_plan_panel.h
struct MeasureColumnHeadings;  // measures/measure_families.h
class ElementsPanel;      // elements/elements_panel.h
struct ElementSelection;  // elements/element_bank.h
class NewProjectPanel;    // projects/new_project_panel.h
class InformationPage;    // main/information_page.h
class ProjectHistoryPanel;  // projects/project_history_panel.h
class PlanPrintBar;       // printing/print_bar_panel.h

class CanvasHost;

class TForm1 : public QMainWindow, public Form1Controls, public Form1WorkImages, private Form1Panels {
  Q_OBJECT
 public:
  // Builds the window and runs the whole start-up of the main window (the
  // preference records, the work folders, the lists, the figure tables, the
  // project reset, the settings, the size and the zoom).
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Loads the custom cursors (run once the window exists).
  void FormCreate();
  // Gives the focus to the scroll box of the active browser page.
  void FormShow();
  // Runs the status round now, as the status timer's first tick would: the
  // window shows the status whole from its first paint (the program's start
  // calls it right before it shows the window).
  void showStatusNow();

  // Zoom change: resizes the drawing images for the zoom of sTrackBar1 and
  // repaints the figure.
  void sTrackBar1Change();
  int zoom() const;

  // Language switch: records the language, gives the window its texts in
  // that language and ticks its menu item.
  void Francais1Click();
  void Anglais1Click();
  void ApplyFrenchTexts();
  void ApplyEnglishTexts();

  // Default settings record <-> controls.
  void LoadFormatSettings();
  bool SaveFormatSettings();

  // Empties the window for another project.
  void ResetProject();
  // The plan page and the bust choice of a project emptied of its plans,
  // sizes and bust views: no plan or line listed, counts "(0)", no created
  // size, a white plan picture, no bust view ticked, the drawing opaque.
  void showNoPlansOrBustViews();

  // Years, collections and the project browser (collections_handlers.cpp,
  // browser_handlers.cpp).
  void ListBox3Click();
  // The collection click's refresh: the browser of the chosen collection,
  // the open project's miniature on the work image, its name kept.
  void ShowCollection();
  // The miniature of the project at `path` on the work image (a tenth of
  // the canvas); an unreadable file counts as incompatible.
  void DrawProjectMiniature(const QString& path);
  void ComboBox7Change();
  void ScanYearFolders();
  void SelectYear();
  void CreateYearFolder();
  void RefreshCollectionBrowser();
  void FreeProjectThumbnails();
  void ListCollectionProjects();
  void BuildProjectThumbnails();
  // Page captions from the counts; the collection click's English women's
  // caption differs.
  void UpdateBrowserTabCaptions(bool collectionClick = false);
  // Click and double click on thumbnail `index` of the active page.
  void SelectThumbnail(int index);
  // Opens thumbnail `index` of the active page, or PendingProjectFile while
  // VersionRecallPending is 1.
  void RecallProject(int index);
  void OpenRecalledProject(const QString& path, bool model);
  void ReportRecalledProject(const QString& path, const QString& size);
  void SpeedButton11Click();
  void SpeedButton9Click();
  void SpeedButton36Click();
  void SpeedButton10Click();
  void sSpeedButton79000Click();
  void SpeedButton400Click();
  void SpeedButton300Click();
  void SpeedButton200Click();
  void sSpeedButton14Click();
  BrowserPanel& browser() const { return *browser_; }

  // Handlers called by the start-up whose work belongs to other parts of the
  // program.
  void sSpeedButton700Click();
  void sComboBox_tailleChange();
  void sComboBox17_filtreChange();
  void sSpeedButton36Click();
  // The items of the recent-project menu (OpenRecentProject0 ... 14).
  void OpenRecentProject(int slot);

  // The repaint trio on Image1.
  void RepaintFigure();

  // Every named control, menu item and timer of the window, found once the
  // window is built (while it is being built each lookup searches it;
  // an object given to the window itself later is found by the next lookup
  // that misses).
  const plat::NameIndex& controls() const;
  // How many of the window's parts built on first use are built.
  int partsBuilt() const { return parts_.builtCount(); }

  // The text of status panel 4 for the current size, resolution and canvas.
  static QString SizeStatusText(const QString& sizeText);

  // Project lifecycle: open, recent projects, save commands, new project,
  // exit and shutdown, the status timer (form1_lifecycle.cpp, shutdown.cpp,
  // project_adapters.cpp).
  void Ouvrir1Click();
  void OpenProjectByDialog();
  void OpenProjectByName();
  void OpenProject();
  void Sauver1Click();
  // The menu's "Sauver Sous ?": the front base block built where the trace
  // is not the front view, the keep question for a moulded trace (the trace
  // before moulding back otherwise), the figure stored, the save under a
  // new name with the cutting-plan archive carried over.
  void SauverSous1Click();
  void DernireTacheffectue1Click();
  void SpeedButton101Click();
  void SpeedButton23Click();
  void CreateNewProject();
  void SpeedButton1370Click();
  void SpeedButton13Click();
  void SpeedButton111Click();
  // The save under a new name of the project button SpeedButton21_AS,
  // leaving the moulded mode as needed.
  void SpeedButton21_ASClick();
  // Before the trace is left (SpeedButton103, the exit, the project button
  // "Sauver Sous ?", a new project or a recall): the front block rebuilt
  // where the moulded view is the front one, whether the moulded version is
  // kept, the trace before moulding back otherwise, the views stored, the
  // project saved when modified. The exit asks about the moulded version
  // even when the project is not modified and keeps no fitted-dress
  // rebuild; the project button saves under a new name afterwards.
  enum class LeaveFor { Help, Exit, SaveAs };
  void SpeedButton103Click(LeaveFor why = LeaveFor::Help);
  void SortiedeTAlvenClick();
  // The shutdown; false when the close is cancelled (Cancel in the save
  // question), the window then stays open.
  bool FormClose();
  void Timer1Timer();
  // The clock of the status bar, shown at each change of its second.
  void StatusClockTimer();
  // Records `path` in the recent list and its menu item; see
  // RecordRecentProject.
  void recordRecentProject(const QString& path, bool skipWhenListed);
  // Save-if-modified for a command that leaves the project (a project never
  // saved is asked about first, see AskToSaveUnnamedProject); the recent
  // list is left as it is. Raises the silent abort as SaveProjectIfModified
  // does.
  void saveProjectIfModifiedAndRecord();
  // The leaving routine of SpeedButton103Click; true when it rebuilt the
  // front block or gave the trace before moulding back.
  bool leaveMouldedTrace(LeaveFor why);
  // Commands of other parts that the lifecycle calls; until they come they
  // change nothing visible.
  void SpeedButton12Click();
  void sSpeedButton84_cre_bust_faceClick();
  void sSpeedButton85_cre_vur_derriereClick();
  void sSpeedButton85_cre_bras_profilClick();
  void sSpeedButton93_retour_tracerClick();
  void sSpeedButton46001Click();
  void sSpeedButton44Click();
  void sComboBox13_selection_typeChange();
  void sRadioButton31_sans_tracerClick();
  void ComboBox8Change();
  void StoreFigureInActiveView();
  // The active view's stored figure made the working figure (no redraw),
  // and the working figure emptied before a view is built from scratch
  // (blocks_frame.cpp).
  void LoadFigureFromActiveView();
  void ResetBustBaseArrays();
  void LoadMeasurementTable();
  // Copy and paste of the drawing between projects (drawing_copy_handlers.cpp):
  // the items ctrl_C and ctrl_v of "Actions" and the one-second Timer4.
  void ctrl_CClick();
  void ctrl_vClick();
  void Timer4Timer();
  QTimer* Timer1 = nullptr;
  QTimer* c_point = nullptr;
  QTimer* Timer4 = nullptr;
  QTimer* Timer6 = nullptr;
  QTimer* StatusClock = nullptr;
  // Timer1, c_point and Timer6 rest while nothing happens (resting_timers.h).
  plat::RestingTimers* RestingStatusTimers = nullptr;
  QTabWidget* PageControl3 = nullptr;
  // The open's progress (four steps) and the drawing's two scroll bars,
  // which the project commands put back at 0.
  QProgressBar* ProgressBar2 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;
  QScrollBar* ScrollBar2 = nullptr;
  QAction* DernireTacheffectue1 = nullptr;

  // Drawing tools: the tool panel, zoom reset, recentring and wheel, the
  // length display, the tool starters, undo and redo, the full save and its
  // recall, the tool-enabling timer (form1_tools.cpp, tool_panel.cpp).
  void sSpeedButton21Click();
  void RecentreDrawing();  // the work of sSpeedButton44Click
  void ScrollBox5MouseWheel(int wheelDelta);
  void sSpeedButton4601Click();
  void sSpeedButton15Click();
  void sSpeedButton56_continuClick();
  void sSpeedButton19Click();
  void sSpeedButton110Click();
  void sSpeedButton43Click();
  void sSpeedButton17Click();
  void sSpeedButton18Click();
  void sSpeedButton91_sup_droitClick();
  void sSpeedButton23Click();
  void sSpeedButton22Click();
  void sSpeedButton28Click();
  void sSpeedButton30Click();
  void sSpeedButton111Click();
  void sSpeedButton45Click();
  void sSpeedButton34Click();
  void sSpeedButton43_masqueClick();
  void c_pointTimer();
  // What the tool-enabling round reads: the process-wide state and the
  // window's controls.
  ToolEnablingInputs toolEnablingInputs() const;
  void sSpeedButton32Click();
  void sSpeedButton33Click();
  void sSpeedButton26Click();
  void sSpeedButton27Click();
  void sSpeedButton56_annulerClick();
  // The drawing-step history: the previous and the next recorded step.
  void sSpeedButton109_desimplementeClick();
  void sSpeedButton108_implementClick();
  void sComboBox_pixel_cmChange();
  // The settings tab (settings_handlers.cpp): the panel on the settings and
  // information tab, the information line kept in step with the page tabs,
  // the floating panels opened on mouse-over.
  // The settings panel, built with the window: the drawings read their
  // colours and pens there.
  SettingsPanel& settings() const;
  void sTabSheet4Show();
  void sTabSheet5Show();
  void SpeedButton27_coefMouseMove();
  void SpeedButton140MouseMove();
  void sPanel3MouseMove();
  // The line-catch zone list, floating; built when first shown or reached.
  plat::Deferred<QWidget> sPanel61;
  // Measuring overlays (overlay_handlers.cpp): heights and widths over the
  // drawing, the zoom steps, the grid and its step radios, the live length
  // label, the cutting-plan line highlight, a line length as a measure.
  void sSpeedButton83_hauteurClick();
  void sSpeedButton74Click();
  void sButton1Click();
  void sButton2Click();
  void sSpeedButton4600Click();
  void sSpeedButton4600DblClick();
  void sRadioButton4Click();
  void sRadioButton5Click();
  void DrawLiveLengthLabel();
  void HighlightPieceLine(int line);
  void StoreLineLengthAsMeasure(int line, int row);
  QPushButton* sButton1 = nullptr;  // "+"
  QPushButton* sButton2 = nullptr;  // "-"
  // Lines by numbers (line_numbers_handlers.cpp): one line back and forward,
  // the axis snap, the rectangle and bisector starters, the line browser of
  // the retouch panel sPanel58 and the garment stepper.
  void sSpeedButton24Click();
  void sSpeedButton25Click();
  void sSpeedButton39Click();
  void sSpeedButton41Click();
  void sSpeedButton56_axeClick();
  void sUpDown8Click();
  void sUpDown4Click();
  RetouchPanel& retouch() const;
  // The line panel sPanel33 and the height/width panel sPanel8 floating
  // over the drawing (both built when first used).
  LinePanel& linePanel() const;
  HeightWidthPanel& heightWidth() const;
  // The picker lives on the base-pattern page: reaching it makes the page.
  GarmentPickerPanel& garmentPicker() const;
  // The item its type list shows (-1 for none).
  int garmentTypeIndex() const;
  // The canvas mouse handlers of Image1 and Image2 (form1_mouse.cpp);
  // (x, y) in Image1 pixels.
  void Image1MouseDown(Qt::MouseButton button, int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(Qt::MouseButton button, int x, int y);
  void Image1DblClick();
  // message_info: text and font colour.
  void setInfo(const QString& text, plat::TColor colour);
  QWidget* toolPanelHost = nullptr;  // holds the tool buttons inside sPanel3

  // The side bar sPanel11 (form1_ui.cpp): its panels sPanel3 (drawing
  // tools), sPanel25 (years and collections), sPanel32 (shaping tools) and
  // sPanel40 (base patterns), one shown at a time at the bar's top left.
  // The access buttons slide the drawing tools (sSpeedButton16) or the
  // years (sSpeedButton460) in.
  static constexpr int SideBarWidth = 210;
  static constexpr int SidePanelSlideSteps = 21;
  static constexpr int SidePanelSlideStep = 10;
  void sSpeedButton16Click();
  void sSpeedButton460Click();
  std::vector<QWidget*> sidePanels() const;
  // Opens the side bar when it is closed, hides its panels and slides
  // `panel` in from the left until it stands at the bar's left edge.
  void slideSidePanelIn(QWidget* panel);

  // Tidying the drawing (form1_tidy.cpp): deleting the selected lines and
  // the added elements, the blink timer, restitution, the rulers with their
  // guides and the magnet, point joining and the axis corrections.
  void sSpeedButton112Click();
  void sSpeedButton25_supClick();
  void Timer3Timer();
  void sSpeedButton31_restituerClick();
  void sSpeedButton31_barreClick();
  void sSpeedButton31_decaleClick();
  void sSpeedButton31_aimantClick();
  void sImage10_grille_VMouseDown();
  void sImage10_grille_VMouseUp();
  void sImage10_grille_HMouseDown();
  void sImage10_grille_HMouseUp();
  void sImage10_grille_VMouseMove();
  void sImage10_grille_HMouseMove();
  void ScrollBox5MouseMove();
  void sTrackBar1MouseUp();
  void sTrackBar1KeyDown();
  void ScrollBox5Resize();
  void sSpeedButton31_correction_HVClick();
  void sSpeedButton106Click();
  void sSpeedButton51Click();
  void sSpeedButton4_correction3Click();
  void sSpeedButton85_point_milieuxClick();
  // The guide readout sPanel26 at (left, top) of Image1.
  void showGuideReadout(int left, int top, const QString& caption, const QString& position,
                        const QString& deltaCaption, const QString& delta);
  void hideGuideReadout();
  // The element panel sPanel20 (floating, hidden until an element is added).
  ElementsPanel& elements() const;
  // The elements window (elements_handlers.cpp): opening, browsing the bank
  // with its preview and echo, the selection lists, storing, changing and
  // deleting stored elements, "Ok" and the panel's drag.
  void buildElementsWindow();
  void keepFloatingPanelsInView();
  // The same for one panel built later over the drawing column.
  void keepFloatingPanelInView(QWidget* panel);
  ElementSelection elementSelection() const;
  bool elementEchoShown() const;   // sPanel20 visible and "Afficher" checked
  int traceViewIndex() const;      // 0 front, 1 back, 2 profile, -1 none
  void sSpeedButton95Click();
  void sUpDown5Click();
  void sComboBox14_type_elementChange();
  void sComboBox14_type_tracerChange();
  void sComboBox16Change();
  void sCheckBox16_echoClick();
  void sCheckBox21Click();
  void sSpeedButton104Click();
  void GiveBustButtonsBack();
  void sPanel20MouseDown(int x, int y);
  void sPanel20MouseMove(bool leftDown, int x, int y);
  void sPanel20MouseUp();
  void RestoreTraceFromCopyBuffer();
  void sSpeedButton103_debut_elementClick();
  void sSpeedButton31_enregistrerClick();
  void sSpeedButton27_modifierClick();
  void sSpeedButton27_sauveClick();
  void sSpeedButton105_supprimerClick();
  // Elements on the trace: "Ajouter", "Sym", the browser of the added
  // elements, the move of their lines and "Tout retirer".
  void sSpeedButton98Click();
  void sSpeedButton101_syncroClick();
  void sUpDown13Click();
  void sSpeedButton24_depClick();
  void sSpeedButton31_annulerClick();
  void elementStepCount(bool shown);
  bool addElementToTrace(bool mirrored);
  // The bank's history, restores and import of the previous version.
  void sSpeedButton56_historiqueClick();
  void ListBox11Click();
  void ListBox11DblClick();
  void sSpeedButton97Click();
  void sSpeedButton31_restorationClick();
  void sSpeedButton108Click();
  QString selectedBankEntry() const;
  void recountElementBank();
  void restoreElementBank(const QString& title, const QString& fileName);

  // Help menus, help buttons, the about window and the pattern browser
  // (help_handlers.cpp). The help window opens on a topic; the others hand
  // the maker's pages and the mail request to the desktop.
  void A2Click();
  void B2Click();
  void B3Click();
  void TelechergeClick();
  void SpeedButton21_redimentionneClick();
  void SpeedButton21_helpClick();
  void Accslaide1Click();
  void EmailVARDELIS1Click();
  void Dmovido1Click();
  void DemandedinfromationEmail1Click();
  void AproposdeTv81Click();
  void SpeedButton35Click();
  // Hides the project-history panel sPanel60.
  void fermer_pinceauClick();
  // Ways back (history_handlers.cpp): the dated backups of the project in
  // the history panel sPanel60 and their restore, clearing the drawing.
  void Recuper_tracerClick();
  void sSpeedButton29Click();
  // The recall of the snapshot of the cutting plans and sizes
  // (sSpeedButton046, sSpeedButton31) for the view of sComboBox15.
  void sSpeedButton046Click();
  ProjectHistoryPanel& history() const;
  // The dressing bust (form1_bust.cpp): the bust panel sPanel38, the bust
  // views drawn on Image2 behind the drawing at the zoom in force, and the
  // base-pattern panel sPanel40 of the sleeve and back views. Each view
  // reads its controls and draws through the bust logic.
  BustSelectionPanel& bustSelection() const { return *bustSelection_; }
  BaseBlocksPanel& basePatterns() const;
  BustViewInputs bustViewInputs() const;
  void DrawBustFrontView();
  void DrawBustBackView();
  void DrawBustProfileView();
  void ComputeBustFrontPoints();
  void ComputeBustProfilePoints();
  void BuildBustBaseOutline();
  void DrawMannequinOverlay();
  float ComputeEllipseAxis();
  void sSpeedButtonBustClick();
  void sRadioButton19Click();
  void sRadioButton20Click();
  void sRadioButton21Click();
  void sRadioButton25Click();
  void sRadioButton26Click();
  void sSpeedButton_rappelClick();
  void sSpeedButton_annuleClick();
  void sSpeedButton80Click();
  void sRadioButton29Click();  // "buste de derrière" of the bust measures panel
  void sCheckBox15Click();     // "Correction automatique du talven de base"
  void sSpeedButton84_profilClick();
  void sSpeedButton84_copie_bust_derriereClick();
  void OpenBasePatternPanel(int slot);
  // The garment-type catalogue and the base-pattern panel
  // (main/garment_type_handlers.cpp): the access to the base trace, the
  // panel's title and type caption in the language, the return to a view's
  // base trace, the dressing bust shown or covered, and "Appliquer" of the
  // measure and ease panel.
  void connectGarmentCatalogue();
  void sSpeedButton82_cpoie_busteClick();
  void ShowBasePatternCaptions();
  // The end of the type change; `figure`: a bust view is active and its
  // block was rebuilt.
  void finishGarmentTypeChange(int t, bool figure);
  // The steps of the type change (garment_type_handlers.cpp); a bool step
  // is false when the change ends there.
  bool ApplyForGarmentType();
  void StartGarmentTypeChange(int t);
  void DrawBackOrProfileBust();
  bool DrawGarmentSkirtStep(int halfWidth);
  bool ApplyGarmentTypeValues(int t, int halfWidth);
  bool ApplyTrousersTypeValues(int t);
  bool ApplyLateGarmentTypeValues(int t);
  void DrawGarmentMarkersAndSurfaces(int t);
  void SpeedButton25Click();
  void sSpeedButtonefface_busteClick();
  void sSpeedButton83_modif_face_derriereClick();
  void sSpeedButton91_sup_gaucheClick();
  // The bust steps in order; ShowInfo writes `info` (text and colour).
  void runBustSteps(const std::vector<BustStep>& steps,
                    const std::optional<std::pair<QString, plat::TColor>>& info = std::nullopt);
  // Moulded mode (mould_frame.cpp): a moulding prepared from a copy of the
  // trace, the moulding distances rebuilt at zoom 1, "Avec accès au tracé
  // de base".
  void sSpeedButton82_moulageClick();
  void SpeedButton27_reconstruitClick();
  void sRadioButton30_avec_tracer_baseClick();
  // The moulding projection window sPanel45.
  void sSpeedButton88_affiche_profilleClick();
  MouldProjectionPanel& mouldProjection() const;  // built when first used
  TrousersPanel& trousers() const;
  void connectMouldedMode();
  // The frames of the trace-measure panel and of the trousers window.
  void connectMeasureRetouch();
  // The retouch tool of the base trace (its three buttons), the chooser
  // sPanel59 shown by a move over sSpeedButton100, and the return button.
  void connectRetouchTool();
  void sSpeedButton43_retoucheClick();
  void sSpeedButton100MouseMove(QWidget* button);

  // Printing (print_handlers.cpp): the three print preparations, each
  // copying its image for the print-format dialog and starting its print
  // run when the dialog closed with "Imprimer", and the print runs of the
  // cutting-plan view, the drawing and the bust image.
  void sSpeedButton20Click();
  void sSpeedButton83_imprimerClick();
  void sSpeedButton43_grille_impressionClick();
  void sSpeedButton60Click();
  void sSpeedButton82Click();
  void sSpeedButton31_imprimerClick();
  PlanPrintBar& printBar() const { return *printBar_; }
  // The measure and ease panel sPanel41 (base_measures_handlers.cpp): its
  // openings in measure and ease mode, Ok, Annuler, Apply, the block
  // measures between the project and the edits, the restore from the bust.
  void connectBaseMeasures();
  void sSpeedButton91Click();
  void sSpeedButton83_correction_pointClick();
  void sSpeedButton89Click();
  void sSpeedButton96Click();
  void ApplyBaseMeasures();
  // Apply's steps (base_measures_apply_handlers.cpp). The entry check ends
  // Apply on a text that is not a number (NotANumber) or on a length it
  // refuses (Stop).
  enum class BaseMeasureEntryCheck { Ok, NotANumber, Stop };
  BaseMeasureEntryCheck CheckBaseMeasureEntries();
  void ApplySleeveMeasures(base_measures_parts::Reader& v, int halfWidth);
  void FillAppliedFigureSurfaces();
  void KeepNeckOpeningsBelowBackHeight();
  void FillBlockMeasureEdits();
  // False (reported) when an edit is not a number: nothing is stored.
  bool StoreBlockMeasureEdits();
  void SpeedButton27_initialiseClick();
  // The elements question of the openings; false while elements remain.
  bool askToRemoveElements();
  void rebuildFrontFromBust(int type);
  // The line mask, the lengths and the dimensions that are on drawn again.
  void RedrawFigureOverlays();

  // ---- Panels ------------------------------------------------------------------
  // The years-and-collections page of the side bar (sPanel25).
  CollectionsPanel& collections() const { return *collections_; }
  // The measurement page (sTabSheet5) and the bust page (sTabSheet_buste).
  MeasuresPanel& measures() const { return *measures_; }
  // The measurement tables of the measurement page (measures_host.cpp).
  MeasureTablePanel& measureTable() const;
  BustTabPanel& bust() const { return *bust_; }
  // The bust measures panel (sPanel39) and the base-block measures (sPanel41).
  BustCreationPanel& bustMeasures() const;
  BaseMeasuresPanel& baseMeasures() const;
  // The text of an edit by name; the base-block measure edits' texts are
  // read in BaseMeasureTexts, which builds no panel. Empty for a name that
  // is none.
  QString editText(const char* name) const;
  // A measure or ease edit of the base-block measures (sPanel41, sPanel44)
  // given a text by its name, its change handler run as setText runs it
  // (WriteBaseMeasureText, which builds no panel).
  void setBaseMeasureText(const char* edit, const QString& text);
  // "Modifier les mesures": opens the bust measures panel (bust_frame.cpp).
  void sSpeedButton58_mesuresClick();
  // The size panel (sPanel21) and the table-creation panel (sPanel37).
  SizePanel& sizes() const;
  // The size panel by its design name.
  SizePanel* const& sPanel21 = sizes_;
  // Empties the created-size list: its state and the panel's list.
  void clearCreatedSizes();
  TableCreationPanel& tableCreation() const;  // built when first used
  // The deviation controls of the measurement page.
  MeasureDeviationPanel& deviations() const { return *deviations_; }
  // The line naming panel of the cutting plans (sPanel18).
  PlanLinesPanel& planLines() const;
  // The size deviation editor (sPanel27).
  SizeDifferencePanel& sizeDifferences() const;
  // The angular-link panel of the created sizes (sPanel57).
  LinkCorrectionPanel& linkCorrections() const;
  // "All" of the line panel: the lengths of every plan of every view again.
  void SpeedButton27_allClick();
  // The margins panel (sPanel22) and its commands (margins_handlers.cpp).
  MarginsPanel& margins() const;
  void sSpeedButton06800Click();
  void sSpeedButton46002Click();
  // The release on the plan image: the end of a drag of the drawing, and the
  // view redrawn.
  void Image3MouseUp();

  // Size grading and new measurement tables (grading_handlers.cpp).
  void sSpeedButton66Click();
  void sComboBox14Change();
  void SpeedButton6Click();
  void sSpeedButton69Click();
  void sComboBox18Change();
  // Release of the cutting-plan zoom bar: the size legend and the checked
  // sizes drawn again at the new zoom.
  void sTrackBar2MouseUp();
  // StoreBaseMeasuresInTable: the plan's line lengths become base measures.
  void sSpeedButton81Click();
  // "Sauvegarde complet des plans de coupe et des tailles déjà créées".
  void sSpeedButton058Click();
  // The selected plan: the view slot the view list's item carries and the
  // plan slot the plan list's item carries; none while either has no
  // selection. Every read of the view and plan lists goes through these
  // two, or through the third, built on them.
  std::optional<PlanRef> selectedPlan() const;
  // The view slot of the view list's selected item alone; none without one.
  std::optional<int> selectedView() const;
  // Where the drawing's line names are read and written: the selected plan,
  // else plan 0 of the selected view, else plan 0 of view slot 0
  // (LineNamesPlan). Never none: lines are named before any plan exists.
  PlanRef lineNamesPlan() const;

  // The cutting-plan page sTabSheet8 and its commands (plan_handlers.cpp).
  CuttingPlanPanel& cuttingPlan() const { return *cuttingPlan_; }
  void sButton5_ajouterClick();
  void sUpDown6_isolationClick();
  // The same step from the size panel's up-down (sUpDown6).
  void sUpDown6Click();
  void sComboBox15Change();
  void sButton5_newClick();
  void sSpeedButton31_supprimerClick();
  void sTabSheet8Enter();
  void sSpeedButton52Click();
  void sSpeedButton50Click();
  void sSpeedButton53Click();
  void sSpeedButton46Click();
  // The page prepared for a new isolation: the whole pattern shown
  // (plan_page_handlers.cpp, with the plan zoom, the fit, the dimensions,
  // the archive and the recalls).
  void sSpeedButton47Click();
  void sTrackBar2Change();
  void sButton3Click();
  void sButton4Click();
  void sSpeedButton49Click();
  void ScrollBox4MouseWheel(int wheelDelta);
  void DrawCuttingPlanLineLength();
  void sSpeedButton27_dimensionClick();
  void SpeedButton14Click();
  void sSpeedButton10Click();
  void Image3MouseMove(int x, int y);
  void Image3MouseDown(int x, int y);
  // sPanel7 placed and shown beside a point picked on Image3.
  void showPointReadout(const PointReadout& readout);
  void Image3DblClick();
  // Image3 at the plan zoom with the figure's renderers on it.
  ContourSurfaces planSurfaces();
  // The new-project tab (TabSheet2 of PageControl3).
  NewProjectPanel& newProject() const { return *newProject_; }
  // The settings and information tab (sTabSheet9).
  InformationPage& information() const { return *information_; }
  // Menu commands of the new-project Part: the settings tab and the example
  // download page.
  void Configuration1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  void buildMenus();
  void buildCollectionMenu();
  void buildDrawingArea();
  // The columns of the drawing area, left to right, and the panels that
  // float over it (form1_ui.cpp).
  QWidget* buildSideBar(QWidget* central);
  QWidget* buildWorkPages(QWidget* central);
  QWidget* buildDrawingColumn(QWidget* central);
  QWidget* buildPlanAndBrowserColumn(QWidget* central);
  void buildFloatingPanels(QWidget* central);
  void buildTopBar(QWidget* parent);
  void buildStatusBar();
  void buildSettingsPanel(QWidget* page);
  void bindCollectionHandlers();
  void bindHandlers();
  void bindHelpHandlers();
  void bindGrading();
  void bindSizePanel();
  void bindMeasureTableCommands();
  void bindSizeDifferences();
  // The parts built on first use, wired as they are made: their calls on
  // the window and their handlers.
  void wireShaping(ShapingPanel& panel);
  void wireBaseMeasures(BaseMeasuresPanel& panel);
  void wireTrousers(TrousersPanel& panel);
  void wireMould(MouldProjectionPanel& panel);
  void wirePlanLines(PlanLinesPanel& panel);
  void wireSizeDifferences(SizeDifferencePanel& panel);
  void wireLinkCorrections(LinkCorrectionPanel& panel);
  void wireMargins(MarginsPanel& panel);
  void wireTableCreation(TableCreationPanel& panel);
  // Closes the size deviation editor with the table it was opened on.
  void closeSizeDifferenceEditor();
  void wireElements(ElementsPanel& panel);
  void bindBaseFigures();
  void bindOverlayHandlers();
  void buildSettingsTab();
  void showMeasureOverlay(const AllLengthsToggleResult& r);
  void stepZoom(int delta);
  plat::TColor gridColour() const;
  // The row list Mesure_enregistrer refilled with `rows`, its value columns
  // headed by `columns` when given.
  void showMeasureRows(const std::vector<std::array<QString, 12>>& rows, const MeasureColumnHeadings* columns);

  void runStartup();
  // The status round and the tool-enabling round; true when they changed
  // something the user sees (the timers rest otherwise).
  bool statusRound();
  bool toolEnablingRound();
  void showClock();
  // Parts of the start-up (form1.cpp).
  void prepareWorkFolders();
  void openStartupCollection();
  void applyStartupFormatSettings();
  void showStartupGreeting();
  void fillRecentProjectMenu();
  void selectYearAtStart();
  void fillCollectionLists();
  // The measurement page's view of the other panels (measures_host.cpp).
  void installMeasureTableHost();
  void createWorkImages();
  void applySize(int sizeIndex);
  // Drawing tools: the tool panel and its bindings; the zoom results.
  void buildToolPanel();
  void bindToolEnablingTimer();
  void bindCanvasMouse();
  void buildLineNumbers();
  // Shaping the drawing (shaping_handlers.cpp): the side panel "Mise en
  // forme" sPanel32, the line panel sPanel33 and the height/width panel.
  void buildShaping();
  void sSpeedButton7800Click();
  void sSpeedButton463Click();
  // The drawing made opaque or see-through over the picture to reproduce.
  void sSpeedButton58005Click();
  // Starts the measuring tool of the height/width panel.
  void sSpeedButton8200Click();
  void sSpeedButton70Click();
  void sSpeedButton72Click();
  CanvasHost& canvasHost();
  void applyZoomResult(const ZoomChangeResult& r);
  void buildTidyControls();
  void buildHistoryPanel();
  void runFigureCorrection(const QString& text, bool joining, const std::function<void()>& correct);
  // A press on a ruler shows its bars pressed in, one pixel right and down
  // (the horizontal ruler's press takes both bars); the release puts them back.
  void pressRulerBars(bool horizontal);
  void releaseRulerBars();
  int pressedRulerBars_ = 0;  // 0 none, 1 the vertical bar, 2 both
  // Project lifecycle: its controls, timers and the project adapters.
  void buildLifecycle();
  void installProjectAdapters();
  void buildDrawingCopy();
  // After the figure changed: the line lengths of the measure panels, all
  // lengths and the length overlay shown again when they were on.
  void refreshLengthOverlays();
  void setRecentProjectItem(int slot);

  plat::NameIndex controls_;
  // The parts of the window built on first use, and the languages whose
  // texts were applied, in order: a part built later takes them in turn.
  plat::DeferredParts parts_;
  std::vector<int> appliedLanguages_;
  void partBuilt(QWidget& root);
  void noteAppliedLanguage(int language);
  void bindCuttingPlan();
  void bindPlanPage();
  void archiveCutPlans();
  // The scroll box of the plan image.
  QScrollArea* planScroll() const;
  void showPlanMessage(const PlanMessage& message);
  void updatePlanCountLabels();
  void disableEmptyPlanButtons();
  // Gives the bust measures panel what the frame does for it (bust_frame.cpp).
  void connectBustMeasures();
  void bindBustMeasureButtons();
  void buildBust();
  void bindPrinting();
  // The print preparation's steps around the dialog.
  void setPrintPens();
  void endPrintPens();
  void runPrintFormatDialog();
  void planZoomToFullScale();
  void bindMargins();
  bool shown_ = false;
  bool exitRecordsWritten_ = false;
  // The start-up's bust views (form1_bust.cpp).
  void drawBustView(BustViewResult (*draw)(plat::Canvas&, const BustViewInputs&));
  bool startupBustPicturesDiscarded_ = false;
  // The canvas mouse logic's view of this window, made at the first mouse event.
  std::unique_ptr<CanvasHost> canvasHost_;
};

// The main window of the running program (null before it exists).
TForm1* Form1();

}  // namespace talven
