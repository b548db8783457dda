/*
 * Holds the about window's texts for each language and the two lines of the help window. Each text
 * row names an object, the property to set and its value, and AboutWindowTexts picks the table for
 * a language number. The French table does double duty: AboutWindowDesignParagraphs hands out its
 * middle rows as the window's starting texts, so the order of its rows matters. The tables last as
 * long as the program, so the spans returned stay valid and nothing is copied.
 */
#include "texts/text_tables_aux_windows.h"

namespace talven {

namespace {

using plat::TextKind;
using plat::TextRow;

// One definition of the version row keeps the same text in the French, English and Italian tables;
// a new version number is changed here, and also in the first paragraph (Label3) of the French and
// English tables, which spells it out again.
#define VERSION_ROW {"Label5", TextKind::Caption, "Version 3.3  (Compet)", 0}

// The paragraphs of the methods and of the print manager (rows 1 to 4)
// are also the window's design texts.
const TextRow kAboutFrench[] = {
    {"Label3", TextKind::Caption, "Talven v3.3 est un outil de création de talven sous 3 méthodes différentes.", 0},
    {"Label8", TextKind::Caption,
     "Méthode 1 : Par tracé à plat et de son fichier de mesure personnels ou de tout autre source exemple tableau "
     "Burda, ces mesures sont utilisées selon les besoins pour réaliser le plan de coupe du talven.",
     0},
    {"Label4", TextKind::Caption,
     "Méthode 2 : Par le biais d'un tracé réalisé à une échelle suffisante pour être dessiné sur une feuille format "
     "A4, ce tracé une fois importé, l'utilisateur doit d'abord tracer son contour comme s'il utilisait un calque "
     "pour dupliquer un dessin, puis ensuite (droite par droite) leur donner la dimension finale souhaitée.",
     0},
    {"Label7", TextKind::Caption,
     "Méthode 3 : En utilisant un buste personnel sélectionné dans la banque des bustes à la taille du projet en "
     "cours pour ensuite ou bien utiliser un des 4 tracés de base à personnaliser ou bien de tracer directement "
     "sur le buste pour obtenir le talven désiré.",
     0},
    {"Label6", TextKind::Caption,
     "Un gestionnaire d'impression a été intégré dans cette version afin de pouvoir utiliser deux format de "
     "feuille (A4 et A3) simple d'utilisation il permet d'imprimer que les feuilles sur lesquelles le tracé est "
     "réalisé au tout autres zones du dessin.",
     0},
    VERSION_ROW,
};

// Sets the same six labels as kAboutFrench, in the same order. A label left out here would keep
// its French design text in the English window.
const TextRow kAboutEnglish[] = {
    {"Label3", TextKind::Caption, "Talven v3.3 is a pattern creation tool using 3 different methods.", 0},
    {"Label8", TextKind::Caption,
     "Method 1: By flat drawing and its personal measurement file or any other source example Burda table, these "
     "measurements are used as necessary to carry out the cutting plan of the pattern.",
     0},
    {"Label4", TextKind::Caption,
     "Method 2: By means of a plot made on a scale sufficient to be drawn on an A4 sheet, this plot once imported, "
     "the user must first draw its outline as if it were used a layer to duplicate a drawing, then (right by right) "
     "give them the desired final dimension. ",
     0},
    {"Label7", TextKind::Caption,
     "Method 3: Using a personal bust selected from the bank of busts to the size of the current project and then "
     "either use one of the 4 basic layouts to customize or draw directly on the bust to obtain the desired boss. ",
     0},
    {"Label6", TextKind::Caption,
     "A print manager has been integrated in this version in order to be able to use two sheet format (A4 and A3) "
     "easy to use, it allows you to print only the sheets on which the drawing is done at all other areas of the "
     "drawing. ",
     0},
    VERSION_ROW,
};

// With the version row alone, applying this table leaves the paragraphs as they already stand, in
// the French of the design.
const TextRow kAboutItalian[] = {VERSION_ROW};

#undef VERSION_ROW

}  // namespace

// Skips row 0 (Label3) and takes rows 1 to 4: Label8, Label4, Label7 and Label6. The version row
// at index 5 is left out. Adding or moving a row of kAboutFrench shifts this range, so the two
// must be changed together.
std::span<const TextRow> AboutWindowDesignParagraphs() { return std::span(kAboutFrench).subspan(1, 4); }

std::span<const TextRow> AboutWindowTexts(int language) {
  switch (language) {
    case 0: return kAboutFrench;
    case 1: return kAboutEnglish;
    case 2: return kAboutItalian;
    // An empty span has no rows to apply, so an unknown language is not an error and changes no
    // text.
    default: return {};
  }
}

// These constants are used from help_windows.cpp. A const object at namespace scope is normally
// private to its source file; the extern declarations in the included header give these two
// external linkage, and without them the help window would not link. The French text comes first
// and the English second, in the order of the LanguageIndex values 0 and 1.
const plat::LocalText HelpLinkLine{"Cliquer sur le lien pour ouvrir l'aide en ligne dans votre navigateur :",
                                   "Click on the link to open the online help in your browser:"};
const plat::LocalText HelpNoPageLine{"Aucune page d'aide pour ce sujet.", "No help page for this subject."};

}  // namespace talven
