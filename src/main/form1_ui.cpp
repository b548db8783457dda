// The frame of the main window: menus, tool panel, drawing area with its
// rulers and zoom bars, information line and status bar.
#include <QAction>
#include <QEvent>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QHash>
#include <QSet>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocks/blocks_panel.h"
#include "bust/mould_projection_panel.h"
#include "blocks/trousers_panel.h"
#include "bust/base_measure_texts.h"
#include "bust/base_measures_panel.h"
#include "bust/bust_creation_panel.h"
#include "bust/bust_panel.h"
#include "editing/shaping_panel.h"
#include "bust/bust_selection_panel.h"
#include "main/form1.h"
#include "main/settings_panel.h"
#include "elements/elements_panel.h"
#include "main/information_page.h"
#include "measures/measures_panel.h"
#include "plans/cutting_plan_panel.h"
#include "printing/print_bar_panel.h"
#include "measures/measure_deviation_panel.h"
#include "measures/size_panel.h"
#include "measures/size_difference_panel.h"
#include "plans/link_correction_panel.h"
#include "outlines/margins_panel.h"
#include "plans/plan_lines_panel.h"
#include "measures/table_creation_panel.h"
#include "platform/object_names.h"
#include "platform/events.h"
#include "projects/browser_panel.h"
#include "projects/collections_panel.h"

namespace talven {

namespace {

// The panels of the side bar keep the side bar's height when the window is
// resized.
class SidePanelHeightFilter : public QObject {
 public:
  explicit SidePanelHeightFilter(TForm1* form) : QObject(form), form_(form) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == form_->sPanel11)
      for (QWidget* panel : form_->sidePanels()) panel->resize(panel->width(), form_->sPanel11->height());
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1* form_;
};

// The thin bar at the left edge of sPanel14 runs down the panel's whole
// height, whatever its width.
class FoldBarFilter : public QObject {
 public:
  FoldBarFilter(QWidget* panel, QWidget* bar) : QObject(panel), panel_(panel), bar_(bar) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == panel_) bar_->setGeometry(0, 0, bar_->width(), panel_->height());
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* panel_;
  QWidget* bar_;
};

// The main menu as designed: each entry's name, parent menu (null for the
// menu bar) and design caption. The items of the project menu come before
// the recent projects; the languages without texts are disabled.
struct MainMenuEntry {
  const char* name;
  const char* parent;
  const char* caption;
  bool disabled = false;
  bool separatorBefore = false;
};

const MainMenuEntry kMainMenu[] = {
    {"Rappel1", nullptr, "Fichier"},
    {"Ouvrir1", "Rappel1", "Ouvrir"},
    {"Sauver1", "Rappel1", "Sauver"},
    {"SauverSous1", "Rappel1", "Sauver Sous ?"},
    {"Nouveau1", "Rappel1", "Nouveau"},
    {"Projet_en_cours", nullptr, "Projet en cours"},
    {"DernireTacheffectue1", "Projet_en_cours", "Récupérer la version précédente complète du Projet"},
    {"Recuper_tracer", "Projet_en_cours", "Historique du projet"},
    {"Actions1", nullptr, "Actions"},
    {"ModeVision1", "Actions1", "Personnaliser"},
    {"Nettoyer1", "Actions1", "Nettoyer / supprimer"},
    {"Slectionduneannedetravail1", "Actions1", "Sélectionner une année "},
    {"N2ffacertoutelimage1", "Actions1", "Effacer toute l'image"},
    {"EffacementdetoutelImage1", "N2ffacertoutelimage1", "Effacement de toute l'Image"},
    {"Effacerladerniermodification1", "N2ffacertoutelimage1", "Effacer la dernier modification"},
    {"RestitutiondelEffacement1", "N2ffacertoutelimage1", "Restitution de l'Effacement"},
    {"Sortiedelimagesurimprimante1", "Actions1", "Sortie de l'image sur imprimante"},
    {"Parametre_imp", "Sortiedelimagesurimprimante1", "Paramètre d'impression"},
    {"Impression1", "Sortiedelimagesurimprimante1", "Impression"},
    {"Slectionduneimprimante1", "Sortiedelimagesurimprimante1", "Sélection d'une imprimante"},
    {"SortiedeTAlven", "Actions1", "Sortie de VARDELIS", false, true},
    {"Banques", nullptr, "Le Banques"},
    {"A2", "Banques", "Télécharger des traces supplémentaires (v2.1)"},
    {"B2", "Banques", "Télécharger des éléments de base supplémentaires  (v2.1)"},
    {"B3", "Banques", "Télécharger des bustes supplémentaires H, F, E (v2.1)"},
    {"Outils1", nullptr, "Outils"},
    {"L1", "Outils1", "Raccourci clavier"},
    {"Telecherge", "Outils1", "Télécharger les exemples"},
    {"Configuration1", "Outils1", "Configuration"},
    {"Langue1", nullptr, "Pays"},
    {"Francais1", "Langue1", "Francais"},
    {"Anglais1", "Langue1", "Anglais"},
    {"Italien1", "Langue1", "Italie", true},
    {"Allemand1", "Langue1", "Allemand", true},
    {"Espagnol1", "Langue1", "Espagnol", true},
    {"R1", "Langue1", "Russe", true},
    {"Chinois1", "Langue1", "Chinois", true},
    {"A1", nullptr, "Aide"},
    {"AproposdeTv81", "A1", "A propos de T_v9"},
    {"Accslaide1", "A1", "Accès à l'aide"},
    {"EmailVARDELIS1", "A1", "Site de Vardelis"},
    {"DemandedinfromationEmail1", "A1", "Demande d'infromation (Email)"},
    {"Dmovido1", "A1", "Démo vidéo"},
    {"InfosSystme1", "A1", "Infos Système", true},
};

// The context menu of the collection list.
const std::pair<const char*, const char*> kCollectionMenu[] = {
    {"Renommerlacollection10", "Renommer la collection"},
    {"Supprimerlacollection1", "Supprimer la collection"},
};

}  // namespace

std::vector<QWidget*> TForm1::sidePanels() const {
  std::vector<QWidget*> panels;
  // A panel not made yet is not listed: it is made in its place, hidden.
  for (const char* name : {"sPanel3", "sPanel25", "sPanel32", "sPanel40"})
    if (auto* panel = controls().peek<QWidget>(QLatin1String(name)); panel && sPanel11 && panel->parentWidget() == sPanel11)
      panels.push_back(panel);
  return panels;
}

void TForm1::slideSidePanelIn(QWidget* panel) {
  // An empty side bar opens at its full width; the panels it holds are
  // put back at the corner and hidden, then the chosen one slides in from
  // the left, ten pixels a step.
  if (sPanel11->width() == 0) {
    sPanel11->setFixedWidth(SideBarWidth);
    sPanel11->resize(SideBarWidth, sPanel11->height());
  }
  for (QWidget* p : sidePanels()) {
    p->move(0, 0);
    p->hide();
  }
  sPanel11->repaint();
  sPanel11->show();
  sPanel3->resize(sPanel3->width(), sPanel11->height());
  panel->setGeometry(-SideBarWidth, 0, SideBarWidth, sPanel11->height());
  for (int step = 0; step < SidePanelSlideSteps; ++step) {
    panel->move(panel->x() + SidePanelSlideStep, 0);
    panel->show();
    panel->repaint();
  }
}

void TForm1::sSpeedButton16Click() { slideSidePanelIn(sPanel3); }

void TForm1::sSpeedButton460Click() { slideSidePanelIn(sPanel25); }

namespace {

// The commands of the top bar that have a caption of their own, in bar
// order; the zoom, the bust, the element and print commands and the bank
// choice sit between them.
struct TopBarButton {
  const char* name;
  const char* caption;
  const char* hint;
  void (TForm1::*handler)();
};

const TopBarButton kAccessButtons[] = {
    {"sSpeedButton16", "Outils", "Accès au outil de création de tracé", &TForm1::sSpeedButton16Click},
    {"sSpeedButton460", "Années", "Sélectionner une année ", &TForm1::sSpeedButton460Click},
    {"sSpeedButton69", "Talven", "Affichage du talven complet", nullptr},
    {"sSpeedButton45", "Page", "repositionner le dessin dans la page", &TForm1::sSpeedButton45Click},
    {"sSpeedButton44", "Recadrer", "Recadrer au contour du  tracer ", &TForm1::sSpeedButton44Click},
};

const TopBarButton kBustButtons[] = {
    {"sSpeedButtonBust", "Buste", "Sélection d'un buste de face de derrière ou de profile",
     &TForm1::sSpeedButtonBustClick},
    {"sSpeedButton84_modif_bust", "Mesures",
     "Accès aux buste pour modification de ses mesures ou sélection du buste de Face Derrière et Profile",
     nullptr},  // bound with the bust panel's "Modifier les mesures"
    {"sSpeedButton93", "Base", "Accès au tracé de base", &TForm1::sSpeedButton82_cpoie_busteClick},
};

}  // namespace

void TForm1::buildTopBar(QWidget* parent) {
  sPanel4 = named(new QWidget(parent), "sPanel4");
  // The bar takes the window's width and sets no minimum for it: a window
  // narrower than the design shows the bar's end cut rather than squeezing
  // the drawing.
  sPanel4->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* bar = new QHBoxLayout(sPanel4);
  bar->setSizeConstraint(QLayout::SetNoConstraint);
  bar->setContentsMargins(2, 2, 2, 0);
  bar->setSpacing(2);
  const auto button = [this](const TopBarButton& def) {
    QToolButton* b = plat::namedButton(sPanel4, def.name, def.caption, def.hint, true);
    if (def.handler) plat::onClick(b, [this, h = def.handler] { (this->*h)(); });
    return b;
  };
  // The side bar's pages, the whole pattern, the page and the crop.
  for (const TopBarButton& def : kAccessButtons) bar->addWidget(button(def));
  sSpeedButton69 = controls().get<QToolButton>("sSpeedButton69");

  // The zoom: "-", the track bar, "+", the zoom out of 10, and the fit.
  sButton2 = named(new QPushButton(QStringLiteral("-"), sPanel4), "sButton2");
  sTrackBar1 = named(new QSlider(Qt::Horizontal, sPanel4), "sTrackBar1");
  sTrackBar1->setRange(1, 10);
  sTrackBar1->setSingleStep(1);
  sTrackBar1->setPageStep(1);
  sTrackBar1->setValue(1);
  sTrackBar1->setFixedWidth(160);
  sButton1 = named(new QPushButton(QStringLiteral("+"), sPanel4), "sButton1");
  for (QPushButton* b : {sButton2, sButton1}) b->setFixedSize(22, 22);
  Label107 = named(new QLabel(QStringLiteral("1"), sPanel4), "Label107");
  auto* slash = named(new QLabel(QStringLiteral("/10"), sPanel4), "Label107_echelle");
  for (QWidget* w : std::initializer_list<QWidget*>{sButton2, sTrackBar1, sButton1, Label107, slash}) bar->addWidget(w);
  bar->addWidget(button({"sSpeedButton21", "Zoom", "Zoom ajusté à la fenêtre ou taille réelle",
                         &TForm1::sSpeedButton21Click}));
  bar->addSpacing(8);

  // The dressing bust: the choice of a bust, its display (placed with the
  // bust page), its measures and the base trace; then the elements.
  topBarBust_ = new QHBoxLayout;
  topBarBust_->setSpacing(2);
  for (const TopBarButton& def : kBustButtons) topBarBust_->addWidget(button(def));
  bar->addLayout(topBarBust_);
  bar->addSpacing(8);

  // The drawing's print settings and its print with the last settings.
  sSpeedButton83_imprimer =
      plat::namedButton(sPanel4, "sSpeedButton83_imprimer", "Impression", "Paramètres d'impression", true);
  sSpeedButton82 =
      plat::namedButton(sPanel4, "sSpeedButton82", "Imprimer", "imprimer le tracé au format miniature ", true);
  bar->addWidget(sSpeedButton83_imprimer);
  bar->addWidget(sSpeedButton82);
  // "Auto": the side panel slides open when the mouse nears the right edge.
  bar->addWidget(named(new QCheckBox(QStringLiteral("Auto"), sPanel4), "sCheckBox1"));
  bar->addStretch(1);

  // The bank the project browser shows: the user's own patterns or the
  // models (the browser places its two radio buttons here).
  sPanel34 = named(new QWidget(sPanel4), "sPanel34");
  auto* bank = new QHBoxLayout(sPanel34);
  bank->setContentsMargins(4, 0, 4, 0);
  sLabel11 = named(new QLabel(QStringLiteral("Banque :"), sPanel34), "sLabel11");
  bank->addWidget(sLabel11);
  bar->addWidget(sPanel34);
}

void TForm1::buildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  // Menus first (an entry that is the parent of another), then items, in
  // the order of the table.
  QSet<QLatin1String> parents;
  for (const MainMenuEntry& e : kMainMenu)
    if (e.parent) parents.insert(QLatin1String(e.parent));
  QHash<QLatin1String, QMenu*> menus;
  for (const MainMenuEntry& e : kMainMenu) {
    const QString caption = QString::fromUtf8(e.caption);
    QMenu* up = e.parent ? menus.value(QLatin1String(e.parent)) : nullptr;
    if (e.separatorBefore && up) up->addSeparator();
    if (parents.contains(QLatin1String(e.name))) {
      QMenu* menu = up ? up->addMenu(caption) : bar->addMenu(caption);
      // The sub-menu's action carries the name too, so its caption is found
      // either way.
      menu->setObjectName(QLatin1String(e.name));
      menus.insert(QLatin1String(e.name), menu);
    } else {
      QAction* item = named(up->addAction(caption), e.name);
      item->setEnabled(!e.disabled);
    }
  }
  Rappel1 = menus.value(QLatin1String("Rappel1"));
  // The recent projects follow the project commands.
  Rappel1->addSeparator();

  // View modes, and the editing commands (filled with the tool panel),
  // before the language menu.
  QAction* languageMenu = menus.value(QLatin1String("Langue1"))->menuAction();
  QMenu* display = new QMenu(QStringLiteral("Affichage"), bar);
  display->setObjectName(QStringLiteral("Affichage1"));
  bar->insertMenu(languageMenu, display);
  ModeMenu1 = named(display->addAction(QStringLiteral("Mode Menu")), "ModeMenu1");
  ModeMenu1->setCheckable(true);
  ModeMenuImages1 = named(display->addAction(QStringLiteral("Mode Menu/Images")), "ModeMenuImages1");
  ModeMenuImages1->setCheckable(true);
  QMenu* edit = new QMenu(QStringLiteral("Edition"), bar);
  edit->setObjectName(QStringLiteral("Edition1"));
  bar->insertMenu(languageMenu, edit);

  Francais1 = controls().get<QAction>("Francais1");
  Anglais1 = controls().get<QAction>("Anglais1");
  Francais1->setCheckable(true);
  Anglais1->setCheckable(true);
  Francais1->setChecked(true);
}

void TForm1::buildCollectionMenu() {
  QListWidget* list = collections_->ListBox3;
  auto* popup = named(new QMenu(list), "PopupMenu2");
  for (const auto& [name, caption] : kCollectionMenu) named(popup->addAction(QString::fromUtf8(caption)), name);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(list, &QWidget::customContextMenuRequested, popup,
                   [list, popup](const QPoint& at) { popup->popup(list->viewport()->mapToGlobal(at)); });
}

void TForm1::buildDrawingArea() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralPanel"));
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(1);
  buildTopBar(central);
  outer->addWidget(sPanel4);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  outer->addLayout(row, 1);

  row->addWidget(buildSideBar(central));
  row->addWidget(buildWorkPages(central));
  row->addWidget(buildDrawingColumn(central), 1);
  row->addWidget(buildPlanAndBrowserColumn(central));
  buildFloatingPanels(central);
}

QWidget* TForm1::buildSideBar(QWidget* central) {
  // Left: the current project's commands (Panel1) above the side bar
  // sPanel11. The side bar holds one panel at a time, each placed by hand at
  // its top left corner: the drawing tools sPanel3, the years and
  // collections sPanel25, the shaping tools sPanel32 and the base patterns
  // sPanel40.
  auto* leftColumn = named(new QWidget(central), "sPanel_gauche");
  auto* left = new QVBoxLayout(leftColumn);
  left->setContentsMargins(0, 0, 0, 0);
  left->setSpacing(1);
  Panel1 = named(new QWidget(leftColumn), "Panel1");
  auto* projectRow = new QHBoxLayout(Panel1);
  projectRow->setContentsMargins(2, 2, 2, 0);
  projectRow->setSpacing(2);
  left->addWidget(Panel1);
  sPanel11 = named(new QWidget(leftColumn), "sPanel11");
  sPanel11->setFixedWidth(SideBarWidth);
  left->addWidget(sPanel11, 1);
  sPanel3 = named(new QWidget(sPanel11), "sPanel3");
  collections_ = new CollectionsPanel(sPanel11);
  sPanel25 = collections_;
  // The shaping tools are made when first opened (or reached by name), in
  // their place at the bar's corner, hidden.
  shaping_.setMaker(parts_, QStringLiteral("sPanel32"), [this] {
    auto* panel = new ShapingPanel(sPanel11);
    panel->setGeometry(0, 0, SideBarWidth, sPanel11->height());
    panel->hide();
    wireShaping(*panel);
    return panel;
  });
  // The base patterns (the garment picker and the element opener are
  // given their place there by the start-up's later steps).
  basePatterns_ = new BaseBlocksPanel(sPanel11);
  for (QWidget* panel : sidePanels()) {
    panel->setGeometry(0, 0, SideBarWidth, sPanel11->height());
    if (panel != sPanel3) panel->hide();
  }
  sPanel11->installEventFilter(new SidePanelHeightFilter(this));
  return leftColumn;
}

// The work pages: settings, measurement table, cutting plan, bust and
// information.
QWidget* TForm1::buildWorkPages(QWidget* central) {
  sPageControl2 = named(new QTabWidget(central), "sPageControl2");
  sPageControl2->setFixedWidth(330);
  sTabSheet4 = named(new QWidget, "sTabSheet4");
  sPageControl2->addTab(sTabSheet4, QStringLiteral("Tracer ou importer un talven  "));
  // The bust panel floats over the window's client area, beside the
  // panels it opens; its project option is read from the start (the
  // settings keep it, the tools and the catalogue bind it).
  bustSelection_ = new BustSelectionPanel(central);
  sRadioButton30_avec_tracer_base = bustSelection_->sRadioButton30_avec_tracer_base;
  sRadioButton31_sans_tracer = bustSelection_->sRadioButton31_sans_tracer;
  buildSettingsPanel(sTabSheet4);
  measures_ = new MeasuresPanel(nullptr, &parts_);
  sPageControl2->addTab(measures_, QStringLiteral("Tableau de mesure  "));
  // The cutting-plan page takes the plan controls of the measurement page.
  cuttingPlan_ = new CuttingPlanPanel;
  for (QWidget* w : std::initializer_list<QWidget*>{measures_->sComboBox15, measures_->sComboBox14})
    cuttingPlan_->borrowed()->addWidget(w);
  {
    auto* counts = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{measures_->Label228, measures_->Label231, measures_->Label232,
                                                      measures_->Label93, measures_->sUpDown6_isolation})
      counts->addWidget(w);
    counts->addStretch(1);
    cuttingPlan_->borrowed()->addLayout(counts);
    auto* tools = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{measures_->sSpeedButton52, measures_->sSpeedButton50,
                                                      measures_->sSpeedButton57, measures_->sSpeedButton53})
      tools->addWidget(w);
    tools->addStretch(1);
    cuttingPlan_->borrowed()->addLayout(tools);
  }
  printBar_ = new PlanPrintBar(cuttingPlan_);
  cuttingPlan_->layout()->addWidget(printBar_);
  sLabel20 = printBar_->sLabel20;
  sPageControl2->addTab(cuttingPlan_, QStringLiteral("Plan de coupe  "));
  installMeasureTableHost();
  bust_ = new BustTabPanel;
  sPageControl2->addTab(bust_, QStringLiteral("Buste"));
  // The dressing bust's switch sits on the top bar with the bust commands.
  topBarBust_->insertWidget(1, bust_->sSpeedButtonefface_buste);
  information_ = new InformationPage(nullptr, &parts_);
  information_->setSettingsPanel(settings_);
  sPageControl2->addTab(information_, QStringLiteral("Paramètre et Information  "));
  return sPageControl2;
}

QWidget* TForm1::buildDrawingColumn(QWidget* central) {
  // Middle: information line, rulers and the drawing area.
  auto* drawing = named(new QWidget(central), "sPanel1");
  auto* col = new QVBoxLayout(drawing);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(1);
  message_info = named(new QLabel(drawing), "message_info");
  message_info->setMinimumHeight(18);
  // Long hints must not widen the window: the line shows what fits.
  message_info->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  col->addWidget(message_info);

  sPanel55 = named(new QWidget(drawing), "sPanel55");
  sPanel55->setFixedHeight(20);
  sImage10_grille_H = named(new plat::ImageView(sPanel55), "sImage10_grille_H");
  col->addWidget(sPanel55);

  auto* area = new QHBoxLayout;
  sPanel56 = named(new QWidget(drawing), "sPanel56");
  sPanel56->setFixedWidth(20);
  sImage10_grille_V = named(new plat::ImageView(sPanel56), "sImage10_grille_V");
  area->addWidget(sPanel56);

  ScrollBox5 = named(new QScrollArea(drawing), "ScrollBox5");
  ScrollBox5->setWidgetResizable(false);
  drawingHost = named(new QWidget, "drawingHost");
  Image2 = named(new plat::ImageView(drawingHost), "Image2");
  Image1 = named(new plat::ImageView(drawingHost), "Image1");
  Image1->move(0, 0);
  Image2->move(0, 0);
  Image1->raise();
  ScrollBox5->setWidget(drawingHost);
  area->addWidget(ScrollBox5, 1);
  col->addLayout(area, 1);

  // The live length label floats over the drawing.
  sPanel7 = named(new QLabel(drawing), "sPanel7");
  sPanel7->hide();
  return drawing;
}

QWidget* TForm1::buildPlanAndBrowserColumn(QWidget* central) {
  // Right: cutting plan and the project browser.
  sPanel14 = named(new QWidget(central), "sPanel14");
  auto* right = new QVBoxLayout(sPanel14);
  right->setContentsMargins(0, 0, 0, 0);
  sPanel16 = named(new QWidget(sPanel14), "sPanel16");
  auto* planCol = new QVBoxLayout(sPanel16);
  planCol->setContentsMargins(0, 0, 0, 0);
  sTrackBar2 = named(new QSlider(Qt::Horizontal, sPanel16), "sTrackBar2");
  sTrackBar2->setRange(1, 10);
  sTrackBar2->setValue(1);
  sTrackBar2->setSingleStep(1);
  sTrackBar2->setPageStep(1);
  {
    // The plan zoom: "-", the track bar, "+", the zoom out of 10 and the fit.
    auto* planZoom = new QHBoxLayout;
    sButton4 = named(new QPushButton(QStringLiteral("-"), sPanel16), "sButton4");
    sButton3 = named(new QPushButton(QStringLiteral("+"), sPanel16), "sButton3");
    for (QPushButton* b : {sButton4, sButton3}) b->setFixedSize(24, 22);
    Label19 = named(new QLabel(QStringLiteral("10"), sPanel16), "Label19");
    sSpeedButton49 = plat::namedButton(sPanel16, "sSpeedButton49", "Recadrer au contour du  tracer ", true);
    planZoom->addWidget(new QLabel(QStringLiteral("Zoom"), sPanel16));
    planZoom->addWidget(sButton4);
    planZoom->addWidget(sTrackBar2, 1);
    planZoom->addWidget(sButton3);
    planZoom->addWidget(Label19);
    planZoom->addWidget(new QLabel(QStringLiteral("/10 "), sPanel16));
    planZoom->addWidget(sSpeedButton49);
    planCol->addLayout(planZoom);
  }
  auto* planScroll = named(new QScrollArea(sPanel16), "ScrollBox7");
  Image3 = named(new plat::ImageView, "Image3");
  planScroll->setWidget(Image3);
  // The profile-view image: hidden, its mouse shares Image3's handlers.
  Image_vue_profil = named(new plat::ImageView(sPanel16), "Image_vue_profil");
  Image_vue_profil->hide();
  planCol->addWidget(planScroll, 1);
  right->addWidget(sPanel16, 1);
  // The size panel takes turns with sPanel16 below it: hidden at start.
  sizes_ = new SizePanel(sPanel14);
  sizes_->hide();
  right->addWidget(sizes_);
  PageControl15 = named(new QTabWidget(sPanel14), "PageControl15");
  browser_ = new BrowserPanel(PageControl15, sPanel14);
  right->addWidget(browser_);
  Label39 = named(new QLabel(QStringLiteral("Projets du classeur"), sPanel14), "Label39");
  right->addWidget(Label39);
  right->addWidget(PageControl15, 1);
  // Folded to 20 pixels the panel shows its thin bar alone; opened, its
  // content lies right of the bar.
  QToolButton* bar = browser_->sSpeedButton14;
  bar->setParent(sPanel14);
  bar->setFixedWidth(18);
  bar->show();
  right->setContentsMargins(20, 0, 0, 0);
  sPanel14->installEventFilter(new FoldBarFilter(sPanel14, bar));
  // The browser's switch between personal projects and models is the bank
  // choice of the top bar.
  for (QRadioButton* r : {browser_->sRadioButton10, browser_->sRadioButton11}) sPanel34->layout()->addWidget(r);
  return sPanel14;
}

void TForm1::buildFloatingPanels(QWidget* central) {
  // Floating over the window: the bust measures panel, and the base-block
  // measures it writes into; both hidden until opened.
  // The base-block measures (with the profile panel beside them) are built
  // when first opened or reached; their edits' texts are BaseMeasureTexts.
  // The measures panel makes the profile panel before its own controls: the
  // profile panel's come first in the Tab order.
  profileArm_.setMaker(parts_, QStringLiteral("sPanel44"), [this] { return baseMeasures_->sPanel44; });
  baseMeasures_.setMaker(parts_, QStringLiteral("sPanel41"), [this, central] {
    auto* panel = new BaseMeasuresPanel(central);
    panel->hide();
    wireBaseMeasures(*panel);
    return panel;
  });
  // The profile panel gets the window's texts and states with its neighbour.
  baseMeasures_.whenBuilt([this](BaseMeasuresPanel&) { profileArm_.get(); });
  // The bust measures panel, the bust logic's panel; it writes the measures
  // it copies into the base-block measures' texts.
  bustMeasures_ = new BustCreationPanel(BaseBlockTextWriter(), central);
  bustMeasures_->hide();
  // The line naming panel of the cutting plans floats over the window.
  // Each part floating over the window is wired as it is made.
  planLines_.setMaker(parts_, QStringLiteral("sPanel18"), [this, central] {
    auto* panel = new PlanLinesPanel(central);
    wirePlanLines(*panel);
    return panel;
  });
  sizeDifferences_.setMaker(parts_, QStringLiteral("sPanel27"), [this, central] {
    auto* panel = new SizeDifferencePanel(central);
    wireSizeDifferences(*panel);
    return panel;
  });
  linkCorrections_.setMaker(parts_, QStringLiteral("sPanel57"), [this, central] {
    auto* panel = new LinkCorrectionPanel(central);
    panel->setLines(planLines_.get());
    wireLinkCorrections(*panel);
    return panel;
  });
  margins_.setMaker(parts_, QStringLiteral("sPanel22"), [this, central] {
    auto* panel = new MarginsPanel(central);
    wireMargins(*panel);
    return panel;
  });
  // The table-creation panel floats over the window until it is opened.
  tableCreation_.setMaker(parts_, QStringLiteral("sPanel37"), [this, central] {
    auto* panel = new TableCreationPanel(central);
    wireTableCreation(*panel);
    return panel;
  });
  deviations_ = new MeasureDeviationPanel([this]() -> const TableCreationPanel& { return *tableCreation_; }, measures_);
  if (QLayout* lay = measures_->layout()) lay->addWidget(deviations_);

  // Pictures that are not laid out: copies of the bust and of the trace,
  // the element preview (the bust's thumbnail is on the bust panel).
  // The copies of the bust and of the trace are the pictures of the
  // moulding projection window, which floats over the window until opened.
  // Its pictures take the size the start gives the work images.
  mould_.setMaker(parts_, QStringLiteral("sPanel45"), [this, central] {
    auto* panel = new MouldProjectionPanel(central);
    panel->sImage_copy_buste->setImageSize(661, 935);
    panel->sImage_copy_tracer->setImageSize(661, 935);
    panel->sImage_copy_tracer->setTransparent(true);
    wireMould(*panel);
    return panel;
  });
  // The trousers window floats hidden until the retouch tool opens it.
  trousers_.setMaker(parts_, QStringLiteral("sPanel62"), [this, central] {
    auto* panel = new TrousersPanel(central);
    wireTrousers(*panel);
    return panel;
  });
  Image4_ajout = named(new plat::ImageView(central), "Image4_ajout");
  Image4_ajout->hide();
}

BustCreationPanel& TForm1::bustMeasures() const { return *bustMeasures_; }
BaseMeasuresPanel& TForm1::baseMeasures() const { return *baseMeasures_; }

QString TForm1::editText(const char* name) const {
  const QString key = QLatin1String(name);
  if (const QString* text = BaseMeasureTextNamed(key)) return *text;
  const auto* edit = controls().get<QLineEdit>(key);
  return edit ? edit->text() : QString();
}

void TForm1::setBaseMeasureText(const char* edit, const QString& text) {
  WriteBaseMeasureText(QLatin1String(edit), text);
}

void TForm1::closeSizeDifferenceEditor() {
  // An editor not built yet has nothing open to close.
  if (SizeDifferencePanel* editor = sizeDifferences_.ifBuilt()) editor->closeWithItsTable();
}

TableCreationPanel& TForm1::tableCreation() const { return *tableCreation_; }
ElementsPanel& TForm1::elements() const { return *elements_; }
MouldProjectionPanel& TForm1::mouldProjection() const { return *mould_; }
PlanLinesPanel& TForm1::planLines() const { return *planLines_; }
SizeDifferencePanel& TForm1::sizeDifferences() const { return *sizeDifferences_; }
LinkCorrectionPanel& TForm1::linkCorrections() const { return *linkCorrections_; }
MarginsPanel& TForm1::margins() const { return *margins_; }

void TForm1::buildStatusBar() {
  sStatusBar1 = named(new plat::PanelStatusBar(this), "sStatusBar1");
  sStatusBar1->setPanelWidths({150, 150, 280, 300, 450});
  setStatusBar(sStatusBar1);
  sStatusBar1->setPanelText(2, QStringLiteral("TALVEN v3"));
}

void TForm1::bindHandlers() {
  QObject::connect(sTrackBar1, &QSlider::valueChanged, this, [this] { plat::guard([this] { sTrackBar1Change(); }); });
  plat::onTriggered(Francais1, [this] { Francais1Click(); });
  plat::onTriggered(Anglais1, [this] { Anglais1Click(); });
  plat::onComboChange(settings_->sComboBox17_filtre, [this] { sComboBox17_filtreChange(); });
  plat::onComboChange(settings_->sComboBox_taille, [this] { sComboBox_tailleChange(); });
  connectBustMeasures();
  connectMouldedMode();
  connectMeasureRetouch();
  connectBaseMeasures();
  plat::onListClick(collections_->ListBox3, [this] { ListBox3Click(); });
  bindCollectionHandlers();
  buildToolPanel();
  connectRetouchTool();
  bindHelpHandlers();
  bindGrading();
  bindCuttingPlan();
  bindMargins();
  bindPlanPage();
  bindPrinting();
}

}  // namespace talven
