// The monkey over the main window: the real program started as a user
// starts it (splash, main window, its dialogs), offscreen at 1920 x 1040
// in a home of its own, then the seeded random actions, then the way out
// through the program's own exit commands.
//
//   talven_monkey [--seed N] [--actions N] [--coverage FILE] [--journal FILE]
//                 [--trace] [--hang SECONDS] [--route TITLE]
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScrollArea>

#include "canvas/figure_model.h"
#include "canvas/trace_state.h"
#include "main/form1.h"
#include "main/program.h"
#include "main_home.h"
#include "monkey.h"
#include "platform/application.h"
#include "platform/printer.h"
#include "platform/widgets.h"
#include "random_messages.h"
#include "run_support.h"

int main(int argc, char** argv) {
  monkey::Options options = monkey::parseOptions(
      argc, argv, "talven_monkey [--seed N] [--actions N] [--coverage FILE] [--journal FILE] [--trace] [--hang S] [--route T]");
  options.drawingPictures = {QStringLiteral("Image1"), QStringLiteral("Image2"), QStringLiteral("Image3")};
  options.keyCommandShare = 0.06;
  options.routeShare = 0.02;
  monkey::RunHome home(1920, 1080);
  monkey::fillMainHome(home.path());

  plat::ProgramApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  monkey::Monkey m(options);
  monkey::RandomMessages messages(m, home.path());
  plat::printer().setPdfOutput(home.file(QStringLiteral("impression.pdf")), 72);

  std::unique_ptr<talven::ProgramWindows> windows = talven::StartProgram();
  QPointer<talven::TForm1> form = windows->Form1.get();
  form->setGeometry(0, 0, 1920, 1040);
  form->activateWindow();
  QCoreApplication::processEvents();

  // The side panel's bar widens it when narrowed.
  m.learnOpener(form->findChild<QWidget*>(QStringLiteral("sPanel14")), form->findChild<QWidget*>(QStringLiteral("sSpeedButton14")));
  // Leaving the program ends the run: its commands wait for the end.
  const char* const exits[] = {"SortiedeTAlven", "SpeedButton111"};
  for (const char* name : exits) m.skip(QLatin1String(name));
  // Now and then the monkey goes for the commands that open the floating
  // panels, and opens the full project (sizes, plans, a measurement table)
  // through the program's own "Ouvrir", so that what needs a project with
  // sizes has one.
  const QStringList fullProjects = monkey::fullProjectPaths(home.path());
  m.addKeyCommand(
      QStringLiteral("Ouvrir1"),
      [&] {
        QString path = fullProjects[m.rng().below(int(fullProjects.size()))];
        for (const QString& p : fullProjects)
          if (!m.wantedItem().isEmpty() && p.contains(m.wantedItem())) path = p;
        messages.preferFile(path);
      },
      [&messages] { messages.preferFile(QString()); });
  for (const char* name :
       {"sSpeedButton66", "sSpeedButton04620", "Recuper_tracer", "sSpeedButton56_historique", "sSpeedButton43",
        "sSpeedButton43_retouche", "sSpeedButton54", "sSpeedButton58_mesures", "sSpeedButton82_moulage",
        "sSpeedButton88_affiche_profille", "sSpeedButton830001", "sSpeedButton820001", "sComboBox13_selection_type",
        "sComboBox14", "sSpeedButton046", "sSpeedButton57", "sSpeedButton52", "sSpeedButtonBust", "Francais1",
        "Anglais1", "A2"})
    m.addKeyCommand(QLatin1String(name));
  // The browser's thumbnails have no names: the monkey goes for one now and
  // then, as often as all the other key commands together (the browser
  // opened from its bar, a page listed first when empty); a route goes for
  // the one of a given project.
  auto thumbnail = [](QWidget* root, const QString& project) -> QWidget* {
    auto* bar = root->findChild<QWidget*>(QStringLiteral("sSpeedButton14"));
    auto* side = root->findChild<QWidget*>(QStringLiteral("sPanel14"));
    if (bar && side && side->width() < 100) return bar;
    std::vector<QWidget*> thumbs;
    for (const char* box : {"ScrollBox1", "ScrollBox2", "ScrollBox3", "ScrollBox4"})
      if (auto* area = root->findChild<QScrollArea*>(QLatin1String(box)); area && area->widget())
        for (auto* v : area->widget()->findChildren<plat::ImageView*>(Qt::FindDirectChildrenOnly))
          if (!v->isHidden() && v->property("projectFile").toString().contains(project)) thumbs.push_back(v);
    if (thumbs.empty()) {
      const char* lists[] = {"SpeedButton300", "SpeedButton400", "SpeedButton200", "SpeedButton1307"};
      return root->findChild<QWidget*>(QLatin1String(lists[monkey::Monkey::instance()->rng().below(4)]));
    }
    return thumbs[std::size_t(monkey::Monkey::instance()->rng().below(int(thumbs.size())))];
  };
  m.addKeyTarget(QStringLiteral("a thumbnail"), [thumbnail](QWidget* root) { return thumbnail(root, QString()); }, 20);
  m.addRouteTarget(QStringLiteral("@thumbnail"), thumbnail);
  // The line tools are used on the figure's lines: half of the gestures on
  // the drawing start on one while such a tool is on. Under a picture traced
  // over that is larger than the page, Image2 reaches beyond Image1: half of
  // the gestures on it start there, where a user sees the picture only.
  m.setPointHint([&m](QWidget* picture) -> std::optional<QPoint> {
    using talven::ToolMode;
    if (picture->objectName() == QLatin1String("Image2")) {
      auto* image1 = picture->window()->findChild<QWidget*>(QStringLiteral("Image1"));
      if (!image1) return std::nullopt;
      const QRect page(picture->mapFromGlobal(image1->mapToGlobal(QPoint(0, 0))), image1->size());
      const QRegion beyond = picture->visibleRegion().subtracted(page);
      if (beyond.isEmpty()) return std::nullopt;
      const QRect part = *(beyond.begin() + m.rng().below(int(beyond.rectCount())));
      return QPoint(part.left() + m.rng().below(part.width()), part.top() + m.rng().below(part.height()));
    }
    using talven::FigureX;
    using talven::FigureY;
    const bool lineTool = ToolMode == talven::ToolSelectLines || ToolMode == talven::ToolToggleLine ||
                          ToolMode == talven::ToolCutLine || ToolMode == talven::ToolRestoreLine ||
                          ToolMode == talven::ToolCurveOnLine;
    auto* zoom = picture->window()->findChild<QAbstractSlider*>(QStringLiteral("sTrackBar1"));
    if (!lineTool || picture->objectName() != QLatin1String("Image1") || !zoom) return std::nullopt;
    std::vector<int> ends;
    for (int e = 1; e < talven::FigureScanTop(); e += 2)
      if (FigureX[e] >= 10 && FigureY[e] >= 10 && FigureX[e - 1] >= 10 && FigureY[e - 1] >= 10) ends.push_back(e);
    if (ends.empty()) return std::nullopt;
    const int e = ends[std::size_t(m.rng().below(int(ends.size())))];
    return QPoint(talven::ModelToScreen((FigureX[e - 1] + FigureX[e]) / 2.0, zoom->value()),
                  talven::ModelToScreen((FigureY[e - 1] + FigureY[e]) / 2.0, zoom->value()));
  });
  // A list of control names.
  auto L = [](std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << QString::fromUtf8(n);
    return out;
  };
  // Routes into what random use seldom builds: a project with its
  // measurement table, its plan isolated,
  // its sizes created, their deviations, margins and link corrections
  // edited, its lines named.
  // Each seed goes through the sizes in its own order, starting at a size
  // of its own, so that the seeds together create every size early on.
  // The project opened: mostly one that can have the next size of that
  // order (a project's own size has no deviation: the dress is a 44, the
  // trousers a 42).
  const int firstSize = int(options.seed % 10);
  // The next size the seed goes for whose deviation edit was not used yet,
  // apart from `except` (a project's own size); 0 when none is left.
  auto nextSize = [&m, firstSize](int except) {
    for (int k = 0; k < 10; ++k) {
      const int size = 34 + 2 * ((firstSize + k) % 10);
      if (size != except && m.usesOf(QStringLiteral("Dim_%1").arg(size)) == 0) return size;
    }
    return 0;
  };
  m.addRouteItem(QStringLiteral("@sizedProject"), [&m, nextSize]() -> QString {
    const int size = nextSize(0);
    if (size == 44 && m.rng().chance(0.8)) return QStringLiteral("pantalon");
    if (size == 42 && m.rng().chance(0.8)) return QStringLiteral("robe");
    return QString();
  });
  const QStringList isolated[] = {{QStringLiteral("Ouvrir1=@sizedProject")},
                                  {QStringLiteral("ListView1@double=robe_fem")},
                                  {QStringLiteral("sSpeedButton47"), QStringLiteral("SpeedButton21_raff")},
                                  {QStringLiteral("sComboBox15=Sélection")},
                                  {QStringLiteral("sComboBox14")},
                                  {QStringLiteral("sSpeedButton57")}};
  // The size created: the next one of the seed's order whose deviation
  // edit was not used yet.
  // Its deviations are then shown by a double click on it in the list of
  // created sizes.
  QString createdSize = QStringLiteral("3|4|5");
  m.addRouteItem(QStringLiteral("@size"), [&createdSize, nextSize] {
    // The project's own size has no deviation of its own.
    const int size = nextSize(talven::BaseSize);
    createdSize = size ? QString::number(size) : QStringLiteral("3|4|5");
    return createdSize;
  });
  m.addRouteItem(QStringLiteral("@createdSize"), [&createdSize] { return createdSize; });
  // Sizes are created only once every line of the piece has a name: the
  // line panel names them one after the other.
  std::vector<QStringList> sized = {{QStringLiteral("sSpeedButton460010")}};
  for (int line = 0; line < 8; ++line) sized.insert(sized.end(), {{QStringLiteral("sComboBox3")}, {QStringLiteral("sUpDown1@up")}});
  sized.insert(sized.end(), {{QStringLiteral("sSpeedButton61")},
                             {QStringLiteral("sSpeedButton66")},
                             {QStringLiteral("sListBox1=@size")},
                             {QStringLiteral("sSpeedButton65")},
                             {QStringLiteral("CheckListBox6@double=@createdSize")}});
  auto route = [&](const QString& title, std::initializer_list<QStringList> tail, bool sizes) {
    std::vector<QStringList> steps(std::begin(isolated), std::end(isolated));
    if (sizes) steps.insert(steps.end(), sized.begin(), sized.end());
    steps.insert(steps.end(), tail);
    m.addRoute(title, std::move(steps));
  };
  QStringList dims;
  for (int size = 34; size <= 52; size += 2) dims << QStringLiteral("Dim_%1").arg(size);
  // Ten sizes each with an edit of its own: this route comes twice as often.
  for (int twice = 0; twice < 2; ++twice) {
    route(QStringLiteral("size deviations"),
          {{QStringLiteral("sSpeedButton04620")}, dims,
           {QStringLiteral("sSpeedButton63"), QStringLiteral("sUpDown2"), QStringLiteral("sCheckBox10"),
            QStringLiteral("sCheckBox11")},
           {QStringLiteral("sSpeedButton58001"), QStringLiteral("sSpeedButton46001"), QStringLiteral("sSpeedButton63")},
           {QStringLiteral("sSpeedButton64"), QStringLiteral("sSpeedButton67")}},
          true);
  }
  route(QStringLiteral("size margins"),
        {{QStringLiteral("sSpeedButton06800")},
         {QStringLiteral("sTabSheet10")},
         // The hem's own length: "Marges par défaut" unticked opens it.
         {QStringLiteral("sTabSheet11")}, {QStringLiteral("sCheckBox2")},
         {QStringLiteral("sEdit10"), QStringLiteral("sComboBox10"), QStringLiteral("sUpDown10")},
         {QStringLiteral("sEdit10"), QStringLiteral("sEdit20"), QStringLiteral("sEdit30"), QStringLiteral("sComboBox10"),
          QStringLiteral("sUpDown10")},
         {QStringLiteral("sSpeedButton71"), QStringLiteral("sSpeedButton73"), QStringLiteral("sSpeedButton75")},
         // The margin applied to the size, the link correction on it.
         {QStringLiteral("sSpeedButton06800")}, {QStringLiteral("sSpeedButton71")},
         {QStringLiteral("sSpeedButton31_correction")}, {QStringLiteral("sRadioButton41")}},
        true);
  route(QStringLiteral("size tools"),
        {{QStringLiteral("SpeedButton25220"), QStringLiteral("sSpeedButton0582"), QStringLiteral("sSpeedButton700"),
          QStringLiteral("sSpeedButton652"), QStringLiteral("sUpDown6"), QStringLiteral("sSpeedButton46002"),
          QStringLiteral("SpeedButton2"), QStringLiteral("sSpeedButton27")}},
        true);
  route(QStringLiteral("link corrections"),
        {{QStringLiteral("sSpeedButton31_correction")},
         {QStringLiteral("sUpDown7"), QStringLiteral("sUpDown9"), QStringLiteral("sUpDown11"),
          QStringLiteral("sRadioButton36"), QStringLiteral("sRadioButton37"), QStringLiteral("sRadioButton38"),
          QStringLiteral("sRadioButton41"), QStringLiteral("sCheckBox17_avec"), QStringLiteral("sCheckBox18_sans")},
         {QStringLiteral("sButton5"), QStringLiteral("sButton6"), QStringLiteral("sButton7"), QStringLiteral("sButton8"),
          QStringLiteral("sRadioButton30_inversion"), QStringLiteral("sRadioButton31_inversion"),
          QStringLiteral("sSpeedButton43_centrer")},
         {QStringLiteral("sSpeedButton54_annuler"), QStringLiteral("sSpeedButton55_sortie")}},
        true);
  route(QStringLiteral("plan lines"),
        {{QStringLiteral("sSpeedButton460010")},
         {QStringLiteral("sUpDown1"), QStringLiteral("sRadioButton1"), QStringLiteral("sRadioButton2"),
          QStringLiteral("SpeedButton26"), QStringLiteral("SpeedButton1802"), QStringLiteral("sSpeedButton465")},
         {QStringLiteral("sSpeedButton04600"), QStringLiteral("sSpeedButton59"), QStringLiteral("sSpeedButton61"),
          QStringLiteral("sSpeedButton62"), QStringLiteral("SpeedButton27_all"), QStringLiteral("sSpeedButton31_construire")},
         // The global change of lengths: a length typed, applied, restored.
         {QStringLiteral("sSpeedButton463")}, {QStringLiteral("sEdit2=12")}, {QStringLiteral("sSpeedButton59")},
         {QStringLiteral("sSpeedButton465")}, {QStringLiteral("SpeedButton27_all")}},
        false);
  // A line of the figure named after a measure of the table: its length
  // becomes that measure, which can then be saved into the table.
  // The name goes to the plan isolated and chosen; a measure still to take
  // ("Long. bras" of the table) takes the line's length and can be saved.
  route(QStringLiteral("line measures"),
        {L({"sSpeedButton103", "sSpeedButton55"}), L({"sSpeedButton830001"}), L({"sComboBox7"}),
         L({"sComboBox8=bras|arm"}), L({"sSpeedButton81"})},
        false);
  // Lines of the figure selected with the selection tool, then deleted.
  m.addRoute(QStringLiteral("line selection"),
             {{QStringLiteral("Ouvrir1")}, L({"sSpeedButton110"}), L({"Image1"}), L({"Image1"}), L({"Image1"}),
              L({"sSpeedButton112"})});
  route(QStringLiteral("plan commands"),
        {{QStringLiteral("sSpeedButton50"), QStringLiteral("sSpeedButton57"), QStringLiteral("sSpeedButton53"),
          QStringLiteral("sSpeedButton52"), QStringLiteral("sSpeedButton10"), QStringLiteral("sSpeedButton463"),
          QStringLiteral("SpeedButton12"), QStringLiteral("SpeedButton15"), QStringLiteral("sSpeedButton60")}},
        false);
  // One size of the measurement table set from the base: a family chosen
  // (the per-size deviation needs one), its box ticked, then the size and
  // its deviation (the box may have been ticked already: it is clicked
  // again when they stay disabled).
  const QStringList perSize = L({"sComboBox9", "sComboBox11", "sSpeedButton68", "sCheckBox12"});
  m.addRoute(QStringLiteral("per-size deviation"),
             {L({"sRadioButton12", "sRadioButton15", "sRadioButton18"}), L({"sCheckBox12"}),
              perSize, perSize, perSize});
  // The trousers: their project opened, its table attached, the retouch
  // tool opens the trousers' own window.
  const QStringList trousers = L({"sEdit14_DeltaX_D", "sEdit16_deltaY_D", "sEdit25_CD", "sEdit50_GP_OP", "sEdit_GO",
                                  "sCheckBox23", "sCheckBox24"});
  m.addRoute(QStringLiteral("trousers"),
             {{QStringLiteral("Ouvrir1=pantalon")},
              {QStringLiteral("ListView1@double=pantalon")},
              L({"sSpeedButton43_retouche", "sSpeedButton43", "sSpeedButton100"}),
              trousers, trousers, trousers,
              L({"sSpeedButton94_modifier", "sSpeedButton56_modif_pantalon", "sSpeedButton101", "sSpeedButton56_old"}),
              trousers,
              L({"SpeedButton21_reset", "sSpeedButton101", "sSpeedButton56_old"})});
  // The bust's measures: its panel, its views, its measures, its memo.
  const QStringList bustMeasures =
      L({"tour_poitrine1", "tour_taille1", "tour_hanche1", "tour_de_cou1", "hauteur_dos1", "longueur_bras1",
         "largeur_epaule1", "sComboBox12", "sComboBox1_fesse"});
  const QStringList bustEdits = bustMeasures.mid(0, bustMeasures.size() - 2);
  const QStringList bustViews = L({"Image_face", "Image_derriere", "Image_profil_sans_bras", "Image_buste_prof_bras"});
  m.addRoute(QStringLiteral("bust measures"),
             {{QStringLiteral("sSpeedButton58_mesures")},
              bustViews, bustMeasures,
              // The back or profile view, its picture shown once a measure
              // changed (the profile with arms when "Avec bras" is ticked).
              L({"sRadioButton28", "sRadioButton29"}), bustEdits, bustViews, L({"sCheckBox14"}), bustEdits, bustViews,
              L({"sCheckBox14", "sCheckBox15", "sCheckBox22", "sRadioButton27", "sRadioButton28", "sRadioButton29"}),
              L({"SpeedButton25_memo", "sSpeedButton1_memo", "sComboBox_liste_memo", "SpeedButton20"}),
              L({"sComboBox_liste_memo", "sSpeedButton93_mesure_origine", "sSpeedButton79", "sSpeedButton80",
                 "sSpeedButton43_grille_impression", "sSpeedButton31_imprimer"}),
              L({"sSpeedButton820", "sSpeedButton58"})});
  // A new project started on the front bust with its base pattern: the bust
  // chosen and called up, the base-pattern panel opened, a garment type
  // chosen (its picture button is the one enabled), a view built, and the
  // measure and ease panel of the type and view: its open rows typed, then
  // closed by one of its buttons.
  const QStringList pictures =
      L({"SpeedButton21_chemisier", "sSpeedButton94_robe_courte", "sSpeedButton56_jupe_courte",
         "sSpeedButton102_manteau_court", "sSpeedButton109_pantalon_long", "sSpeedButton113_Tshirt_cintree",
         "sSpeedButton114_chemisier_droite", "sSpeedButton115_pantalon_court", "sSpeedButton116_manteau_long",
         "sSpeedButton117_Tshirt_droit", "sSpeedButton118_robe_longue", "sSpeedButton119_robe_cintree"});
  const QStringList blockMeasures =
      L({"tour_de_cou11", "largeur_epaule11", "largeur_epaule_epaule11", "longueur_emmenchure11", "contour_sous_bas11",
         "hauteur_dos11", "tour_taille11", "tour_taille1111", "hauteur_jupe11", "contour_bas11", "tour_bras111",
         "longueur_bras111", "tour_bras11111", "ligne_emmenchure1111", "sEdit12_hauteur_colle",
         "tour_taille_pantalon", "tour_hanche_pantalon", "sEdit14_contour_cuisse_pantalon",
         "sEdit19_contour_genous_pantalon", "sEdit22_contour_cheville_pantalon", "sEdit16_taille_hanche_pantalon",
         "sEdit14_montant_pantalon", "sEdit18_hauteur_genoux_pantalon", "sEdit17_taille_chevile_pantalon",
         "sComboBox17", "tour_de_cou111", "largeur_epaule111", "largeur_epaule_epaule111", "longueur_emmenchure111",
         "contour_sous_bas111", "hauteur_dos111", "tour_taille111", "tour_taille11111", "hauteur_jupe111",
         "contour_bas111", "tour_bras1111", "longueur_bras1111", "tour_bras111111", "sComboBox13"});
  const std::vector<QStringList> bustBase = {
      // A new project: the garment type is chosen only on an unmodified one.
      L({"SpeedButton101", "Nouveau1"}),
      {QStringLiteral("SpeedButton23")},
      {QStringLiteral("sSpeedButtonBust")},
      {QStringLiteral("sRadioButton19")},
      {QStringLiteral("sRadioButton30_avec_tracer_base")},
      {QStringLiteral("sSpeedButton_rappel")},
      {QStringLiteral("sSpeedButton82_cpoie_buste")},
      // The front view opened: the type can be chosen until the back view
      // is built.
      {QStringLiteral("sSpeedButton84_cre_bust_face")},
      {QStringLiteral("sComboBox13_selection_type")},
      pictures,
      L({"sUpDown4", "sComboBox13_selection_type"}),
      pictures};
  // `type`: the garment type chosen ("TEXT|TEXT": an item holding either),
  // any when empty.
  auto onBust = [&](const QString& title, const QString& type, std::initializer_list<QStringList> tail) {
    std::vector<QStringList> steps = bustBase;
    if (!type.isEmpty()) {
      steps[8] = {QStringLiteral("sComboBox13_selection_type=") + type};
      steps.resize(10);
    }
    steps.insert(steps.end(), tail);
    m.addRoute(title, std::move(steps));
  };
  // The back view validates the type; back on the front, the measure and
  // ease panel opens.
  const std::initializer_list<QStringList> blockPanel = {
      L({"sSpeedButton85_cre_vur_derriere"}),
      L({"sSpeedButton84_cre_bust_face", "sSpeedButton85_cre_bras_profil"}),
      L({"sSpeedButton91", "sSpeedButton83_correction_point"}),
      blockMeasures, blockMeasures, blockMeasures, blockMeasures, blockMeasures, blockMeasures,
      L({"sCheckBox16", "sSpeedButton83_modif_face_derriere", "sCheckBox17", "sComboBox13"}),
      L({"sSpeedButton89", "sSpeedButton96", "sSpeedButton83_modif_face_derriere"}),
      L({"sSpeedButton89", "sSpeedButton96"})};
  onBust(QStringLiteral("garment picker"), QString(), blockPanel);
  // The same for the trousers, whose measures have rows of their own.
  onBust(QStringLiteral("trousers block"), QStringLiteral("Pantalon|pants"), blockPanel);
  // The trousers window on the back view: its own shifts of A'.
  onBust(QStringLiteral("trousers back"), QStringLiteral("Pantalon|pants"),
         {L({"sSpeedButton85_cre_vur_derriere"}), L({"sSpeedButton43_retouche", "sSpeedButton100"}),
          L({"sEdit14_DeltaX_D"}), L({"sEdit16_deltaY_D"})});
  // And the skirt, whose length has a row of its own.
  onBust(QStringLiteral("skirt block"), QStringLiteral("Jupe courte|skirt"), blockPanel);
  // The moulding of that project and its projection window: the
  // projections chosen, the correction, its recall, then closed.
  const QStringList projections =
      L({"sCheckBox16_face", "sCheckBox17_derriere", "sComboBox13_selection_buste", "sImage_copy_buste",
         "sSpeedButton90"});
  onBust(QStringLiteral("moulding projection"), QString(),
         {L({"sSpeedButton82_moulage"}), L({"sSpeedButton88_affiche_profille"}), projections, projections, projections,
          L({"sSpeedButton85_correction_complete"}), L({"sSpeedButton85_retour_modif"}), projections,
          L({"sSpeedButton85_sortie", "sSpeedButton85_annuler"})});
  // A drawing traced over a picture, its mask shown and hidden.
  const QString picture = monkey::tracingPicturePath(home.path());
  m.addKeyCommand(
      QStringLiteral("sSpeedButton69"), [&messages, picture] { messages.preferFile(picture); },
      [&messages] { messages.preferFile(QString()); });
  m.addRoute(QStringLiteral("traced picture"),
             {{QStringLiteral("sSpeedButton69")}, L({"sSpeedButton58005"}), L({"sSpeedButton58005", "sSpeedButton7800"})});
  // The dress's history: its year and collection chosen (the history is
  // kept in the collection's folder), the dress opened from the recent
  // projects, its dated version chosen and restored.
  m.addRoute(QStringLiteral("project history"),
             {{QStringLiteral("sSpeedButton460")}, {QStringLiteral("ComboBox7=2024")}, {QStringLiteral("ListBox3=Robes2024")},
              {QStringLiteral("@thumbnail@double=robe-3_3")}, {QStringLiteral("Recuper_tracer")},
              {QStringLiteral("ListBox2")}, L({"sSpeedButton56_restauration", "ListBox2"}),
              L({"sSpeedButton56_restauration"})});
  // A collection of the year chosen, then renamed or deleted (the empty
  // one: the projects the other routes open stay where they are).
  m.addRoute(QStringLiteral("collection commands"),
             {{QStringLiteral("sSpeedButton460")}, {QStringLiteral("ComboBox7=2024")}, {QStringLiteral("ListBox3=Jupes")},
              L({"Renommerlacollection10=Jupes", "Supprimerlacollection1=Jupes"})});
  // The element bank: the elements window opened, a type holding stored
  // elements chosen, the viewed one changed ("M") and saved ("S"), then
  // deleted; and its history: the bank of the dated copy restored.
  const QStringList openElements = L({"sSpeedButton43_element", "sSpeedButton95"});
  m.addRoute(QStringLiteral("element bank"),
             {openElements, {QStringLiteral("sComboBox14_type_element=Col|Poche|Pocket")}, L({"sSpeedButton27_modifier"}),
              L({"sSpeedButton27_sauve"}), L({"sSpeedButton105_supprimer"}), L({"sSpeedButton104"})});
  m.addRoute(QStringLiteral("element history"),
             {openElements, L({"sSpeedButton56_historique"}), {QStringLiteral("ListBox11=") + monkey::bankHistoryDate()},
              L({"sSpeedButton97"}), L({"sSpeedButton104"})});
  m.keepOpen(form);
  m.runMain(form, options.actions);

  // The way out, as a user takes it; Cancel in its questions keeps the
  // window, so it is asked again a few times.
  m.allowClose();
  for (int attempt = 0; attempt < 6 && form && form->isVisible(); ++attempt) {
    const int way = m.rng().below(3);
    if (way == 0) {
      if (auto* a = form->findChild<QAction*>(QStringLiteral("SortiedeTAlven"))) {
        m.note(QStringLiteral("leave: menu SortiedeTAlven"));
        m.used(a);
        a->trigger();
      }
    } else if (way == 1) {
      if (auto* b = form->findChild<QPushButton*>(QStringLiteral("SpeedButton111"))) {
        m.note(QStringLiteral("leave: click SpeedButton111"));
        m.used(b);
        b->click();
      }
    } else {
      m.note(QStringLiteral("leave: close the window"));
      form->close();
    }
    QCoreApplication::processEvents();
  }
  m.report(QStringLiteral("main window"));
  m.writeCoverage();
  windows.reset();
  return 0;
}
