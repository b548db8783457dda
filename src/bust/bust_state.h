// Shared state of the bust and moulding subsystem: which bust view the trace
// is, the body measures with their derived pixel values, the key points, the
// standard measure table, the personal busts and the moulding flags.
#pragma once

#include "editing/line_retouch_state.h"

#include <cstddef>
#include <cstdint>

#include <QRect>
#include <QString>

#include "canvas/figure_model.h"
#include "platform/canvas.h"
#include "program/state_reset.h"

namespace talven {

// Path of the picture last chosen for a bust or as the tracing picture.
inline QString BustPictureName;

// Which view of the bust base pattern the current trace is (exclusive; all 0
// for a trace without a view).
inline int BustFrontView = 0;
inline int BustBackView = 0;
inline int BustProfileView = 0;
// True when a bust view flag is set.
inline bool BustViewActive() { return BustFrontView == 1 || BustBackView == 1 || BustProfileView == 1; }
inline int BustLoaded = 0;          // a bust view is loaded for the project
inline int DressingBustShown = 0;   // the bust picture is shown behind the figure
inline int MouldProfileShown = 0;

// The factor 2/7 of the derived arm values.
constexpr long double TwoSevenths = 0.2857142857142857L;

#pragma pack(push, 1)
// Body measures of the current bust and base pattern, cm unless a bust
// drawing has left a field in pixels.
struct TBustMeasures {
  float NeckCircumference;
  float NeckDiameter;
  float BustCircumference;
  float BustSeventh;
  float BustHeight;
  float ArmCircumference;
  float LowerArmCircumference;
  float ArmTwoSevenths;
  float LowerArmTwoSevenths;
  float ArmLength;
  float SpareArmCircumference;
  float SpareArmLength;
  float NeckRadiusPx;
  float NeckOffsetPx;
  float ArmholeLength;
  float BackHeight;
  float WaistSixth;
  float HipSixth;
  float ShoulderWidth;
  float HipDepthPx;
  float SixthOffsetPx;
};

// A set of 120 points, X then Y, model units.
struct TKeyPoints {
  float X[120];
  float Y[120];
};

// The figure projected on the bust picture, per entry, with the results of
// the silhouette scan. Memory only.
struct TMouldProjection {
  float LeftDistance[120];
  float RightDistance[120];
  std::int32_t EntryY[120];
  std::int32_t EdgeX[120];     // ten times the screen column of the silhouette edge
  float EdgeDistance[120];
  float ScanResult[120];
  float LeftScanResult[120];
  float ScanOffset[120];
};
#pragma pack(pop)
static_assert(sizeof(TBustMeasures) == 21 * 4);
static_assert(offsetof(TBustMeasures, NeckRadiusPx) == 12 * 4);
static_assert(offsetof(TBustMeasures, SixthOffsetPx) == 20 * 4);
static_assert(sizeof(TKeyPoints) == 960);
static_assert(sizeof(TMouldProjection) == 3840);

// The initial measures with their derived fields filled as the static
// initialisation does: ArmTwoSevenths = ArmCircumference x 2/7,
// LowerArmTwoSevenths = LowerArmCircumference x 2/7, NeckRadiusPx =
// PixelsPerCm x NeckDiameter x 0.5.
constexpr TBustMeasures InitialBustMeasures(int pixelsPerCm) {
  TBustMeasures m{};
  m.NeckCircumference = 36.0f;
  m.NeckDiameter = 11.4592f;
  m.BustCircumference = 88.0f;
  m.BustSeventh = 8.89f;
  m.BustHeight = 27.0f;
  m.ArmCircumference = 28.0f;
  m.LowerArmCircumference = 28.0f;
  m.ArmLength = 60.0f;
  m.SpareArmCircumference = 28.0f;
  m.SpareArmLength = 60.0f;
  m.NeckOffsetPx = 815.0f;
  m.ArmholeLength = 18.0f;
  m.BackHeight = 42.0f;
  m.WaistSixth = 12.19f;
  m.HipSixth = 16.19f;
  m.ShoulderWidth = 12.0f;
  m.ArmTwoSevenths = static_cast<float>(m.ArmCircumference * TwoSevenths);
  m.LowerArmTwoSevenths = static_cast<float>(m.LowerArmCircumference * TwoSevenths);
  m.NeckRadiusPx = static_cast<float>(pixelsPerCm * static_cast<long double>(m.NeckDiameter) * 0.5L);
  return m;
}

// Spare and profile copies of the bust values, with their derived pixel
// values: [0] 10 cm in pixels, [1] 18 cm in pixels, [2] the neck radius in
// pixels, [3] the arm circumference x 2/7; the rest zero.
constexpr int BustSpareTenCm = 0;
constexpr int BustSpareEighteenCm = 1;
constexpr int BustSpareNeckRadius = 2;
constexpr int BustSpareArmTwoSevenths = 3;

inline TBustMeasures BustMeasures = InitialBustMeasures(78);
inline float BustMeasuresSpare[16] = {
    78.0f * 10, 78.0f * 18, InitialBustMeasures(78).NeckRadiusPx,
    InitialBustMeasures(78).ArmTwoSevenths};
inline float ProfileBustMeasures[9] = {
    78.0f * 10, 78.0f * 18, InitialBustMeasures(78).NeckRadiusPx,
    InitialBustMeasures(78).ArmTwoSevenths};
// Model Y of the top of the bust's neck: 10 x the start-up PixelsPerCm.
inline float BustTopOffset = 78.0f * 10;
// Slots filled and given back word for word by the full saves.
inline float SavedBustMeasures[19] = {};

// Standard bust measures: row r = size 34 + 2r, column c = measure
// (neck, shoulder width, armhole, waist, arm, arm length, back height, bust,
// bust height, hip). Rows 0..6 and columns 0..9 are used.
inline float StandardBustTable[20][20] = {};
static_assert(sizeof(StandardBustTable) == 1600);

// Fills every zero (or not-a-number) value of the used part of
// StandardBustTable with its built-in default; other values stay.
void FillDefaultBustMeasurements();

// Key points of the drawn bust and their companions.
inline TKeyPoints BustKeyPoints{};
inline TKeyPoints KeyPointShifts{};
inline TKeyPoints KeyPointBackup{};
inline TKeyPoints KeyPointShiftBackup{};
inline TKeyPoints KeyPointReference{};
inline TKeyPoints KeyPointDelta{};
inline TKeyPoints KeyPointMemo{};
inline TKeyPoints KeyPointShiftMemo{};
inline int BustOrigin[2] = {0, 0};

// Skirt height in canvas pixels.
inline int SkirtHeight = 0;
// The largest skirt height either way, in pixels: far past any drawing
// surface, and far from int's limits in the sums that use it.
inline constexpr int SkirtHeightLimit = 1 << 24;
// Moulding state.
inline int MouldedMode = 0;          // the trace is shown moulded
inline int MouldedVersionKept = 0;   // the user kept the moulded version
inline int MouldedVersionAux = 0;
inline std::uint32_t PreMouldTrace[40][120] = {};  // the trace before moulding
inline int PreMouldFigureTop = 0;                  // its FigureTop
inline int TraceRetouched = 0;
// 1 once the moulding shown has been corrected; cleared by each preparation.
inline int MouldingCorrected = 0;
// The projection window's table (screen pixels at zoom 1): 241..244 the
// projected depths d0..d3, 291..294 the heights Y1..Y4, 310 half the
// armhole height.
inline float MouldMeasureTable[340] = {};
// Grey level of the projection zones (red = green = blue).
inline int MouldFillGrey = 237;
// Curve offsets of the corrected front projection, whole pixels.
inline int BustOffsetX = 0;
inline int BustCurveOffsetU = 0;
inline int BustOffsetY = 0;
inline TMouldProjection MouldProjection{};

// The 39 trousers segments before the last "Appliquer" (cm).
inline float TrousersSegmentPrevious[39] = {};
// The segments of the last trousers block built, whole centimetres: slots
// 0-13, 17, 18 the front, 14-16, 19-29 the back, 30-33 the window heights.
inline float TrousersSegmentBase[39] = {};

// Personal busts loaded from the personal bank.
inline int PersonalBustCount = 0;
inline char PersonalBustName[120][30] = {};
inline float PersonalBustValue[21][120] = {};

// The bust measures panel: the circumference the ellipse-axis search reads
// (cm); 1 after a validation of the measures, when "Valider et sortie"
// offers to keep the bust as a personal bust; 0 while the moulding window
// changes the arm option itself.
inline float NeckCircumferenceInput = 0.0f;
inline int NewBustPending = 0;
inline int ArmSwitchRedrawEnabled = 1;
// Copies of the personal bank listed for the elements' creation history.
inline char PersonalBustFileList[120][260] = {};
inline int PersonalBustFileCount = 0;
// ---- What the bust views leave ----------------------------------------------------

// Shoulder ends, armhole bottoms and neck bases (six X, Y pairs, screen
// pixels) and the two waist points, left by the last front or back view.
inline float BustConstructionPoints[12] = {};
inline float BustGuidePoints[4] = {};
// Profile points (screen pixels) read by the moulding window.
inline TKeyPoints BustPoints{};
inline TKeyPoints BustSidePoints{};
inline float ProfileBustStart[2] = {};
inline float ProfileBustPointY = 0.0f;
inline float ProfileBustReach = 0.0f;
// Moulding anchors of the profile arm (ten times the screen position).
inline float MouldAnchorA[2] = {};
inline float MouldAnchorB[2] = {};
inline float MouldAnchorC[2] = {};
inline float MouldAnchorD[2] = {};
inline float MouldAnchorE[2] = {};
// The last ellipse axes of the hip and of the waist circumference.
inline float NeckCircleFactor = 0.0f;
inline float ProfileNeckFactor = 0.0f;
// 1 while the moulding development asks the profile to fill its arm.
inline int ProfileMouldRedraw = 0;
// What the last bust drawing covered on the bust image (screen pixels);
// the next drawing whitens it first, whatever the zoom. Memory only.
inline QRect BustDrawnArea{};
// The hidden silhouette of the bust the moulding scans, kept between
// scans at the size of the bust image (made at its first use, once the
// application runs). Memory only.
plat::Canvas& BustCurvePicture();

// What the blocks are built from besides the key points and their shifts,
// as the last full save of the trace found it: the measure panel's Apply
// and the block builders leave these from one run to the next (the whole
// bust measures, the reference and the difference the block adds to the
// bust's key points, the construction and waist points, the hip's ellipse
// axis, the skirt height and the waist shift). The recall gives them back.
struct TBustBuildCopy {
  TBustMeasures Measures;
  TKeyPoints Reference;
  TKeyPoints Delta;
  float ConstructionPoints[12];
  float GuidePoints[4];
  float EllipseAxis;
  int SkirtHeight;
  int OffsetX;
};
inline TBustBuildCopy BustBuildBackup{};

// The texts of the base-block measure edits (the measure and ease edits and
// the trousers measures of the measure panel sPanel41, the arm edits of the
// profile panel sPanel44), with their design texts. They are read here
// whether the panels are built or not; once built, the panels' edits write
// every change of their texts here (bust/base_measure_texts.h).
struct TBaseMeasureTexts {
  QString tour_de_cou11 = QStringLiteral("34");
  QString tour_de_cou111 = QStringLiteral("0");
  QString largeur_epaule11 = QStringLiteral("11,24");
  QString largeur_epaule111 = QStringLiteral("0");
  QString largeur_epaule_epaule11 = QStringLiteral("99,5");
  QString largeur_epaule_epaule111 = QStringLiteral("0");
  QString longueur_emmenchure11 = QStringLiteral("18");
  QString longueur_emmenchure111 = QStringLiteral("0");
  QString contour_sous_bas11 = QStringLiteral("84,5");
  QString contour_sous_bas111 = QStringLiteral("0");
  QString ligne_emmenchure1111 = QStringLiteral("24");
  QString sEdit8 = QStringLiteral("0");
  QString hauteur_sous_bras11 = QStringLiteral("37");
  QString sEdit12_hauteur_colle = QStringLiteral("30");
  QString tour_hanche11 = QStringLiteral("80");
  QString tour_hanche111 = QStringLiteral("0");
  QString hauteur_dos11 = QStringLiteral("42");
  QString hauteur_dos111 = QStringLiteral("0");
  QString tour_taille11 = QStringLiteral("62");
  QString tour_taille111 = QStringLiteral("0");
  QString tour_taille1111 = QStringLiteral("62");
  QString tour_taille11111 = QStringLiteral("0");
  QString hauteur_jupe11 = QStringLiteral("50");
  QString hauteur_jupe111 = QStringLiteral("0");
  QString contour_bas11 = QStringLiteral("80");
  QString contour_bas111 = QStringLiteral("0");
  QString tour_bras111 = QStringLiteral("26");
  QString tour_bras1111 = QStringLiteral("0");
  QString longueur_bras111 = QStringLiteral("59");
  QString longueur_bras1111 = QStringLiteral("0");
  QString tour_bras11111 = QStringLiteral("26");
  QString tour_bras111111 = QStringLiteral("0");
  QString tour_taille_pantalon = QStringLiteral("66");
  QString tour_hanche_pantalon = QStringLiteral("86");
  QString sEdit14_contour_cuisse_pantalon = QStringLiteral("55");
  QString sEdit19_contour_genous_pantalon = QStringLiteral("28");
  QString sEdit22_contour_cheville_pantalon = QStringLiteral("20");
  QString sEdit16_taille_hanche_pantalon = QStringLiteral("20");
  QString sEdit14_montant_pantalon = QStringLiteral("26");
  QString sEdit18_hauteur_genoux_pantalon = QStringLiteral("57");
  QString sEdit17_taille_chevile_pantalon = QStringLiteral("94");
  // The profile panel's.
  QString tour_bras11 = QStringLiteral("26");
  QString longueur_bras11 = QStringLiteral("60");
};
inline TBaseMeasureTexts BaseMeasureTexts{};

// The projection chosen in the moulding window ("sComboBox13_selection_buste":
// 0 front, 1 back, 2 none), read by the tool round whether the window is
// built or not; the window, once built, writes its choice here.
inline constexpr int MouldNoProjection = 2;
inline int MouldProjectionChoice = MouldNoProjection;

// Clears what the bust drawings leave in memory (the covered area, the
// silhouette picture).
void ResetBustViewState();

// The profile bust drawn on the bust image of the window's bust-view host
// (bust_views.h); nothing while no host is installed.
void DrawBustProfileView();

// The bust state put back: Start to the program's start values (the bust
// measures of 78 pixels per cm, the base-block measure edits' design texts,
// no bust, no personal busts); NewProject
// closes the bust views and the moulding and empties the key points;
// ProjectClosed and CollectionChanged keep it.
void ResetBustState(StateReset what);

}  // namespace talven
