#include "main/button_glyphs.h"

namespace talven {

namespace {

using plat::Glyph;

// By panel; each picture chosen for what the button's hint says it does.
// Buttons of the design that the window does not build yet are named too:
// they take their picture once built, unless they come with a caption.
const plat::GlyphButton kGlyphs[] = {
    // Collections sPanel25.
    {"SpeedButton1", Glyph::Open},       // "Ouvrir le classeur sélectionné"
    {"SpeedButton9", Glyph::Edit},       // "Renommer ou supprimer le classeur sélectionné"
    {"SpeedButton10", Glyph::Refresh},   // "Rafraîchir la liste des classeurs"
    // Project browser: the thin bar that opens sPanel14, each page's delete
    // and refresh.
    {"sSpeedButton14", Glyph::Previous},
    {"sSpeedButton80000", Glyph::Delete},
    {"sSpeedButton58000", Glyph::Delete},
    {"sSpeedButton79000", Glyph::Delete},
    {"SpeedButton1308", Glyph::Refresh},
    {"SpeedButton1307", Glyph::Refresh},
    {"SpeedButton1305", Glyph::Refresh},
    // The plan zoom of sPanel16.
    {"sSpeedButton49", Glyph::ZoomFit},  // "Recadrer au contour du  tracer "
    // Measurement page.
    {"sSpeedButton52", Glyph::Next},     // "Sélection du contour pas à pas"
    {"sSpeedButton50", Glyph::Previous},  // "Sélection précédente (N-1)"
    {"sSpeedButton57", Glyph::Cut},      // "Isoler la pièce de talven de l'ensemble du tracer"
    {"sSpeedButton53", Glyph::Revert},   // "Reprise du contour avant isolation"
    {"sSpeedButton10", Glyph::Recent},   // "Rappel la dernière isolation effectuée"
    {"sSpeedButton463", Glyph::Edit},    // proportional change of one measure
    {"SpeedButton14", Glyph::Open},      // "Rappel du plan de coupe existant sur ce projet"
    {"SpeedButton12", Glyph::Save},      // "Archivage du plan de coupe"
    {"SpeedButton15", Glyph::Save},      // "Archivage du plan de coupe"
    {"sSpeedButton66", Glyph::Sort},     // "Accès aux tailles et à leur historiques"
    {"sSpeedButton700", Glyph::Home},    // "Retour à la pièce de talven (Taille de Base)"
    {"sSpeedButton460010", Glyph::Edit},  // "Parcourrir et Nommer une ou plusieurs mesures du tracé"
    // Cutting-plan page.
    {"sSpeedButton31_supprimer", Glyph::Delete},        // "Supprimer la mesure en cours"
    {"sSpeedButton47", Glyph::ZoomOriginal},            // "Affichage du talven complet avant isolation"
    {"SpeedButton21_raff", Glyph::Refresh},             // update from the measurement file
    {"sSpeedButton27_dimension", Glyph::Properties},    // every length of the plan shown
    {"sSpeedButton058", Glyph::Save},                   // complete save of the plans and sizes
    {"sSpeedButton27", Glyph::Save},                    // the same
    // Bust page and the bust commands.
    {"sSpeedButton26", Glyph::Undo},                    // "Suppression de la dernière modification"
    {"sSpeedButton58005", Glyph::Picture},              // the mask of the drawing to copy
    {"sSpeedButtonefface_buste", Glyph::Person},        // "Afficher ou masquer le buste d'habillage"
    {"sSpeedButton84_modif_bust", Glyph::Person},       // the bust's measures and views
    {"SpeedButton27_reconstruit", Glyph::Refresh},      // rebuilds the moulding
    // Bust measures sPanel39.
    {"SpeedButton20", Glyph::Refresh},      // "Mise à jour des mesures selon le tracé"
    {"SpeedButton25_memo", Glyph::Save},    // saves the changed measures of this size
    {"sSpeedButton820", Glyph::Delete},     // "Supprimer la mesure en cours"
    // Moulding projection sPanel45.
    {"sSpeedButton85_correction_complete", Glyph::Edit},  // "Correction du moulage"
    {"sSpeedButton85_retour_modif", Glyph::Revert},       // back to the base projections
    {"sSpeedButton90", Glyph::Fullscreen},                // "Déplacer la fenêtre"
    // The drawing's commands of the top bar.
    {"sSpeedButton44", Glyph::ZoomFit},      // "Recadrer au contour du  tracer "
    {"sSpeedButton21", Glyph::ZoomOriginal},  // zoom to the window or full size
    {"sSpeedButton45", Glyph::Fullscreen},   // "repositionner le dessin dans la page"
    {"sSpeedButton43_element", Glyph::Open},  // "Accès aux éléments"
};

}  // namespace

std::span<const plat::GlyphButton> MainWindowGlyphs() { return kGlyphs; }

}  // namespace talven
