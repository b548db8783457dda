// English texts of the main window, applied in order by ApplyTextTable.
#include "texts/text_tables.h"

namespace talven {

namespace {

// Each row gives an object name, the property to set, a text and a number. Left rows have a null
// text and carry the position in the number. Refill rows hold a whole list in one string, split by
// "\n", so a forgotten "\n" joins two items: sComboBox14_type_tracer has 12 items,
// sComboBox13_selection_type adds "Others" as a 13th. The filter sComboBox17_filtre has 14, and
// its number 13 is the position, counted from 0, of the last, "All types of plots". An object may
// have several rows, as sCheckBox6 has a hint and a caption. Texts are read as UTF-8, so keep the
// file in it.
const TextRow kEnglishRows[] = {
    // Menus
    {"Rappel1", TextKind::MenuCaption, "Project ", 0},
    {"Ouvrir1", TextKind::MenuCaption, "Open ", 0},
    {"Sauver1", TextKind::MenuCaption, "Save ", 0},
    {"SauverSous1", TextKind::MenuCaption, "Save under ?", 0},
    {"Nouveau1", TextKind::MenuCaption, "New ", 0},
    {"Projet_en_cours", TextKind::MenuCaption, "Current project", 0},
    {"DernireTacheffectue1", TextKind::MenuCaption, "Retrieve the previous version of the Project", 0},
    {"Recuper_tracer", TextKind::MenuCaption, "History of the current project", 0},
    {"Actions1", TextKind::MenuCaption, "Action ", 0},
    {"ModeVision1", TextKind::MenuCaption, "Personalize ", 0},
    {"Nettoyer1", TextKind::MenuCaption, "Clean ", 0},
    {"Slectionduneannedetravail1", TextKind::MenuCaption, "Select one year ", 0},
    {"N2ffacertoutelimage1", TextKind::MenuCaption, "Erase all the tracing ", 0},
    {"EffacementdetoutelImage1", TextKind::MenuCaption, "Erase all the tracing ", 0},
    {"Effacerladerniermodification1", TextKind::MenuCaption, "Erase the last modification ", 0},
    {"RestitutiondelEffacement1", TextKind::MenuCaption, "Restore the last suppression ", 0},
    {"Sortiedelimagesurimprimante1", TextKind::MenuCaption, " Print the tracing ", 0},
    {"Parametre_imp", TextKind::MenuCaption, " Parameter of impression ", 0},
    {"Impression1", TextKind::MenuCaption, " Print the tracing ", 0},
    {"Slectionduneimprimante1", TextKind::MenuCaption, " Selection of a printer ", 0},
    {"SortiedeTAlven", TextKind::MenuCaption, " Exit of Talven ", 0},
    {"Banques", TextKind::MenuCaption, "Banks", 0},
    {"A2", TextKind::MenuCaption, "Download additional traces (v3.1)", 0},
    {"B2", TextKind::MenuCaption, "Download additional basic elements (v3.1)", 0},
    {"B3", TextKind::MenuCaption, "Download additional busts H, F, E (v3.1)", 0},
    {"Outils1", TextKind::MenuCaption, "Tools ", 0},
    {"L1", TextKind::MenuCaption, " Racoursi keyboard ", 0},
    {"Telecherge", TextKind::MenuCaption, "Download the examples", 0},
    {"Configuration1", TextKind::MenuCaption, "Configuration ", 0},
    {"Langue1", TextKind::MenuCaption, "Country ", 0},
    {"Francais1", TextKind::MenuCaption, "French ", 0},
    {"Anglais1", TextKind::MenuCaption, "English ", 0},
    {"A1", TextKind::MenuCaption, " Help ", 0},
    {"AproposdeTv81", TextKind::MenuCaption, " about Talven v3 ", 0},
    {"Accslaide1", TextKind::MenuCaption, " Access to help ", 0},
    {"EmailVARDELIS1", TextKind::MenuCaption, " site of VARDELIS ", 0},
    {"DemandedinfromationEmail1", TextKind::MenuCaption, " Demand of information ", 0},
    {"Dmovido1", TextKind::MenuCaption, " Démo video ", 0},
    {"Renommerlacollection10", TextKind::MenuCaption, "Rename the workbook", 0},
    {"Supprimerlacollection1", TextKind::MenuCaption, "Delete workbook", 0},
    // Left positions of labels
    {"sLabel28", TextKind::Left, nullptr, 44},
    {"Label101", TextKind::Left, nullptr, 154},
    {"sLabel74", TextKind::Left, nullptr, 72},
    {"sLabel26", TextKind::Left, nullptr, 51},
    {"Label93", TextKind::Left, nullptr, 116},
    {"sLabel128", TextKind::Left, nullptr, 52},
    {"sLabel5", TextKind::Left, nullptr, 88},
    {"sLabel10", TextKind::Left, nullptr, 1218},
    {"sLabel81", TextKind::Left, nullptr, 30},
    {"sLabel93", TextKind::Left, nullptr, 46},
    {"sLabel98", TextKind::Left, nullptr, 35},
    {"sLabel145", TextKind::Left, nullptr, 60},
    {"sLabel155", TextKind::Left, nullptr, 395},
    // Lists refilled
    {"sComboBox13_selection_type", TextKind::Refill,
     "Fitted blouse\n"
     "Short dress\n"
     "Short skirt\n"
     "Short coat\n"
     "Long pants\n"
     "Fitted T-shirts\n"
     "Straight blouse\n"
     "Short pants\n"
     "Long coat\n"
     "Right T-shirts\n"
     "Long dress\n"
     "Fitted dress\n"
     "Others", 0},
    {"sComboBox14_type_tracer", TextKind::Refill,
     "Fitted blouse\n"
     "Short dress\n"
     "Short skirt\n"
     "Short coat\n"
     "Long pants\n"
     "Fitted T-shirts\n"
     "Straight blouse\n"
     "Short pants\n"
     "Long coat\n"
     "Right T-shirts\n"
     "Long dress\n"
     "Fitted dress", 0},
    {"sComboBox17_filtre", TextKind::Refill,
     "Fitted blouse\n"
     "Short dress\n"
     "Short skirt\n"
     "Short coat\n"
     "Long pants\n"
     "Fitted T-shirts\n"
     "Straight blouse\n"
     "Short pants\n"
     "Long coat\n"
     "Right T-shirts\n"
     "Long dress\n"
     "Fitted dress\n"
     "Flat line (without bust)\n"
     "All types of plots", 13},
    {"sComboBox14_type_element", TextKind::Refill,
     "Collar\n"
     "Belt\n"
     "Pocket\n"
     "Button hole\n"
     "Other", 0},
    {"sComboBox16", TextKind::Refill,
     "Face\n"
     "Behind\n"
     "Profile", 0},
    // Hints and captions, panel by panel
    // Page tabs of sPageControl2 (drawing, measurement tables, cutting plan, settings)
    {"sTabSheet4", TextKind::Caption, " Draw a Pattern ", 0},
    {"sTabSheet5", TextKind::Caption, "Measuring table ", 0},
    {"sTabSheet8", TextKind::Caption, " Plan of cut ", 0},
    {"sTabSheet9", TextKind::Caption, " Parameter and Information ", 0},
    // Drawing tab, top bar sPanel4 with the bank choice sPanel34
    {"sSpeedButton460", TextKind::Hint, "Select a working year", 0},
    {"sSpeedButton16", TextKind::Hint, "Access to the pattern drawing tools", 0},
    {"sSpeedButton69", TextKind::Hint, "Display of the complete pattern", 0},
    {"sSpeedButton45", TextKind::Hint, "Reposition the drawing in the page", 0},
    {"sSpeedButton44", TextKind::Hint, "Crop to the outline of the plot", 0},
    {"sTrackBar1", TextKind::Hint, "Zoom of the plot", 0},
    {"sSpeedButton21", TextKind::Hint, "Zoom fitted to the window or real size", 0},
    {"sSpeedButtonBust", TextKind::Hint, "Selection of a front, back or profile bust", 0},
    {"sSpeedButtonefface_buste", TextKind::Hint, "Show or hide the dressing bust", 0},
    {"sSpeedButton84_modif_bust", TextKind::Hint, "Access to the busts to modify their measurements", 0},
    {"sSpeedButton43_element", TextKind::Hint, "Access to the elements", 0},
    {"sLabel11", TextKind::Caption, "Bank:", 0},
    {"sRadioButton10", TextKind::Caption, "Personal pattern", 0},
    {"sRadioButton11", TextKind::Caption, "Model", 0},
    // Drawing tab, drawing tools sPanel3
    {"sSpeedButton15", TextKind::Hint, "Draw the pattern point by point", 0},
    {"sSpeedButton19", TextKind::Hint, "Draw a line at a given distance and angle", 0},
    {"sSpeedButton17", TextKind::Hint, "Place a point on a horizontal or vertical line", 0},
    {"sSpeedButton23", TextKind::Hint, "Hide or show the selected line", 0},
    {"sSpeedButton22", TextKind::Hint, "Cut a line at a given point", 0},
    {"sSpeedButton18", TextKind::Hint, "Modify a point", 0},
    {"sSpeedButton34", TextKind::Hint, " Display of the points ", 0},
    {"sSpeedButton48", TextKind::Hint, " Display of the length of the rights ", 0},
    {"sSpeedButton28", TextKind::Hint, "Draw or modify a curve on the selected line", 0},
    {"sSpeedButton30", TextKind::Hint, "Restore the line of the selected curve", 0},
    {"sSpeedButton39", TextKind::Hint, "Draw the rectangle defined by two points", 0},
    {"sSpeedButton40", TextKind::Hint, "Point at a given distance on a line", 0},
    {"sSpeedButton41", TextKind::Hint, "Draw a point along a bisector", 0},
    {"sSpeedButton51", TextKind::Hint, "Correction of links over the entire plot (zoom> 1)", 0},
    {"sSpeedButton4600", TextKind::Hint, " Display of the grid (5 or 10 cm)", 0},
    {"sSpeedButton33", TextKind::Hint, "Recall of the last backup of the current plot", 0},
    {"sSpeedButton32", TextKind::Hint, "Complete backup of the current plot", 0},
    {"sSpeedButton25", TextKind::Hint, "One line forward", 0},
    {"sSpeedButton24", TextKind::Hint, "One line back", 0},
    {"sSpeedButton29", TextKind::Hint, "Erase the whole plot", 0},
    {"sSpeedButton26", TextKind::Hint, "Removal of the last modification", 0},
    {"sSpeedButton7800", TextKind::Hint, "Modify the measurements and proportions of the current piece", 0},
    {"sSpeedButton91_sup_droit", TextKind::Hint, "Move the joining point of two lines", 0},
    {"sSpeedButton83_hauteur", TextKind::Hint, "Horizontal and vertical dimensions of the current plot", 0},
    {"sSpeedButton88", TextKind::Hint, "Change of the height or width between two points", 0},
    {"sSpeedButton85_point_milieux", TextKind::Hint, "Creation of a curve with the two end points of a line", 0},
    {"sSpeedButton31_barre", TextKind::Hint, "Show or hide horizontal and vertical rulers", 0},
    {"sSpeedButton31_aimant", TextKind::Hint, "Snaps the point being drawn to the crossing of the horizontal and vertical rulers", 0},
    {"sSpeedButton82_cpoie_buste", TextKind::Hint, "Creation of the base pattern of the front bust", 0},
    {"sSpeedButton84_copie_bust_derriere", TextKind::Hint, "Creation of the base pattern of the upper back bust", 0},
    {"sSpeedButton84_profil", TextKind::Hint, "Creation of the base arm on the profile bust", 0},
    {"sSpeedButton31_restituer", TextKind::Hint, "Restore the last modification", 0},
    {"sSpeedButton31_correction_HV", TextKind::Hint, "Correction of vertical and horizontal lines (zoom >1)", 0},
    {"sSpeedButton43_masque", TextKind::Hint, "Display of the point marks", 0},
    {"sSpeedButton56_axe", TextKind::Hint, "Correction of vertical and horizontal lines", 0},
    {"sLabel1", TextKind::Caption, "Drawing", 0},
    {"sLabel2", TextKind::Caption, "Points", 0},
    {"sLabel121", TextKind::Caption, "Lines and curves", 0},
    {"sLabel120", TextKind::Caption, "Display", 0},
    {"sLabel3", TextKind::Caption, "Base pattern", 0},
    {"sLabel137", TextKind::Caption, "Backup", 0},
    // Drawing tab, formatting tools sPanel32 with the enlargement factor sGroupBox12
    {"sSpeedButton76", TextKind::Hint, "Display of the points", 0},
    {"sSpeedButton74", TextKind::Hint, "Length Display", 0},
    {"sSpeedButton72", TextKind::Hint, "Display of the line names", 0},
    {"sSpeedButton70", TextKind::Hint, "Display of the angles", 0},
    {"sComboBox6", TextKind::Hint, "Factor magnification factor factor (1 to 15)", 0},
    {"sSpeedButton820001", TextKind::Hint, "Modification of one or more measurements", 0},
    {"sSpeedButton830001", TextKind::Hint, "Browse and name one or more measurements of the plot", 0},
    {"sSpeedButton680", TextKind::Hint, "Modification of the plot proportions from (1 to 15)", 0},
    {"sSpeedButton580", TextKind::Hint, "Cancel the last modification", 0},
    {"sSpeedButton77", TextKind::Hint, "Recall of the last backup of the current plot", 0},
    {"sSpeedButton78", TextKind::Hint, "Complete backup of the current plot", 0},
    {"sCheckBox6", TextKind::Hint, "Apply an enlargement coefficient", 0},
    {"sEdit7", TextKind::Hint, "Other enlargement factor", 0},
    {"sSpeedButton580004", TextKind::Hint, "Apply the enlargement", 0},
    {"sSpeedButton79003", TextKind::Hint, "Cancel the enlargement", 0},
    {"sLabel69", TextKind::Caption, "Measurements", 0},
    {"sLabel68", TextKind::Caption, "Proportions", 0},
    {"sLabel71", TextKind::Caption, "Backup", 0},
    {"sCheckBox6", TextKind::Caption, "Coef->", 0},
    {"sGroupBox12", TextKind::Caption, "Factor", 0},
    {"sCheckBox13", TextKind::Caption, "Other", 0},
    {"sSpeedButton580004", TextKind::Caption, "Apply", 0},
    {"sSpeedButton79003", TextKind::Caption, "Cancel", 0},
    // Drawing tab, base-pattern panel sPanel40
    {"sSpeedButton43_retouche", TextKind::Hint, "Modification of the plot measurements (Height and Width)", 0},
    {"sSpeedButton4_correction3", TextKind::Hint, "Correction of connections of close points of the base path after molding (+/- 20 Pixels)", 0},
    {"SpeedButton25", TextKind::Hint, "Back to the list of base patterns for modification", 0},
    {"sSpeedButton95", TextKind::Hint, "Creation or addition of an element on the plot", 0},
    {"sSpeedButton91", TextKind::Hint, "Modification of one or more measurements of the base pattern", 0},
    {"sSpeedButton83_correction_point", TextKind::Hint, "Ease on the measurements of the base pattern", 0},
    {"sSpeedButton93_retour_tracer", TextKind::Hint, "Back to the plot before moulding", 0},
    {"sSpeedButton82_moulage", TextKind::Hint, "Develop the current part of the pattern (moulding on the bust)", 0},
    {"sSpeedButton88_affiche_profille", TextKind::Hint, "Modification of the moulding on the profile view", 0},
    {"sSpeedButton94_memo", TextKind::Hint, "Memorization of the last 10 retouching with their base line", 0},
    {"sComboBox13_selection_type", TextKind::Hint, "Selection of one of the base patterns", 0},
    {"SpeedButton27_reconstruit", TextKind::Hint, "Rebuild the base pattern", 0},
    {"sListBox3", TextKind::Hint, "History of the last 5 moldings with their basic layout, (Double click for reminder)", 0},
    {"sCheckBox25", TextKind::Hint, "Correction of the links after moulding", 0},
    {"sSpeedButton84_cre_bust_face", TextKind::Hint, "Creation of the front base pattern", 0},
    {"sSpeedButton85_cre_vur_derriere", TextKind::Hint, "Creation of the back base pattern", 0},
    {"sSpeedButton85_cre_bras_profil", TextKind::Hint, "Creation of the base pattern of the bust sleeve", 0},
    {"sLabel81", TextKind::Caption, "12 Basic pattern", 0},
    {"Label196", TextKind::Caption, "FRONT", 0},
    {"sLabel92", TextKind::Caption, "Type of plot", 0},
    {"sLabel83", TextKind::Caption, "Bust", 0},
    {"sLabel122", TextKind::Caption, "Moulding", 0},
    {"sLabel93", TextKind::Caption, "History", 0},
    {"sCheckBox25", TextKind::Caption, "Link correction", 0},
    {"sLabel82", TextKind::Caption, "Memory", 0},
    // Drawing tab, collections sPanel25
    {"ComboBox7", TextKind::Hint, "Select a year", 0},
    {"SpeedButton1", TextKind::Hint, "Open the selected folder", 0},
    {"SpeedButton10", TextKind::Hint, "Refresh the list of folders", 0},
    {"SpeedButton9", TextKind::Hint, "Rename or delete the selected folder", 0},
    {"SpeedButton11", TextKind::Hint, "Create a new folder to store one or more Talven projects", 0},
    {"SpeedButton35", TextKind::Hint, "In-depth search", 0},
    {"Label43", TextKind::Caption, " New folder ", 0},
    {"SpeedButton11", TextKind::Caption, "Create", 0},
    // Drawing tab, current project Panel1 with the project list pages PageControl15
    {"SpeedButton101", TextKind::Hint, "Creation of a new project", 0},
    {"SpeedButton111", TextKind::Hint, "Exit of Talven", 0},
    {"SpeedButton103", TextKind::Hint, "Access to help", 0},
    {"SpeedButton1371", TextKind::Hint, "Open the selected project", 0},
    {"ScrollBox2", TextKind::Hint, "Double click on a project to open it", 0},
    {"SpeedButton21_AS", TextKind::Hint, "Access to help", 0},
    {"Label25", TextKind::Caption, "Pattern ", 0},
    {"Label73", TextKind::Caption, " Folder ->", 0},
    {"Label13", TextKind::Caption, "Width ", 0},
    {"Label130", TextKind::Caption, "Height ", 0},
    {"TabSheet21", TextKind::Caption, "The Bases", 0},
    {"TabSheet20", TextKind::Caption, "Pattern (C)", 0},
    {"TabSheet19", TextKind::Caption, "Pattern (W)", 0},
    {"TabSheet18", TextKind::Caption, "Pattern (M)", 0},
    {"Label39", TextKind::Caption, "Projects of the folder", 0},
    {"Label41", TextKind::Caption, "Type:", 0},
    {"Label6", TextKind::Caption, "Base size:", 0},
    {"Label2", TextKind::Caption, "Format:", 0},
    {"sLabel147", TextKind::Caption, "Preview", 0},
    // Drawing tab, new-project page TabSheet2 of PageControl3
    {"ComboBox3", TextKind::Hint, "Type of pattern (Man, Woman, Child)", 0},
    {"SpeedButton23", TextKind::Hint, "Create the new project", 0},
    {"SpeedButton1370", TextKind::Hint, "Modify the project format", 0},
    {"SpeedButton13", TextKind::Hint, "Cancel the project creation", 0},
    {"TabSheet2", TextKind::Caption, "New project in the folder", 0},
    {"RadioButton3", TextKind::Caption, "New pattern", 0},
    {"RadioButton4", TextKind::Caption, "New pattern model", 0},
    {"sLabel42", TextKind::Caption, "Project name:", 0},
    {"CheckBox17", TextKind::Caption, "Current format (default)", 0},
    {"SpeedButton23", TextKind::Caption, "Create", 0},
    {"SpeedButton1370", TextKind::Caption, "Modify", 0},
    {"SpeedButton13", TextKind::Caption, "Cancel", 0},
    // Drawing tab, rulers
    {"sImage10_grille_V", TextKind::Hint, "Click and move a vertical ruler", 0},
    {"sImage10_grille_H", TextKind::Hint, "Click and move a horizontal ruler", 0},
    // Drawing tab, line name and length panel sPanel33
    {"SpeedButton30", TextKind::Hint, "Update of the measurements from the plot", 0},
    {"sSpeedButton780001", TextKind::Hint, "Apply the new length", 0},
    {"sSpeedButton770001", TextKind::Hint, "Restore previous settings", 0},
    {"sSpeedButton800001", TextKind::Hint, "Cancels the last modification then exits", 0},
    {"sSpeedButton790001", TextKind::Hint, "Exit of the parameter modification tool", 0},
    {"sSpeedButton81", TextKind::Hint, "Save basic measurements of this plot in the current measurement table", 0},
    {"sGroupBox6", TextKind::Caption, "Direction of the modification", 0},
    {"sRadioButton3", TextKind::Caption, "With the next line", 0},
    {"sRadioButton6", TextKind::Caption, "With the previous line", 0},
    {"sGroupBox7", TextKind::Caption, "Modification", 0},
    {"sCheckBox5", TextKind::Caption, "Proportional on the whole drawing", 0},
    {"sRadioButton7", TextKind::Caption, "Only the selected line", 0},
    {"sLabel74", TextKind::Caption, "Name and length of the lines", 0},
    {"Label114", TextKind::Caption, "File:", 0},
    {"Label113", TextKind::Caption, "Name:", 0},
    {"Label102", TextKind::Caption, "Line:", 0},
    {"Label103", TextKind::Caption, "Length:", 0},
    {"sSpeedButton780001", TextKind::Caption, "Apply", 0},
    {"sSpeedButton770001", TextKind::Caption, "Restore", 0},
    {"sSpeedButton800001", TextKind::Caption, "Cancel", 0},
    // Drawing tab, bust choice panel sPanel38
    {"sRadioButton30_avec_tracer_base", TextKind::Hint, "Use of a bust with access to the selection of one of the 4 basic plots", 0},
    {"sRadioButton31_sans_tracer", TextKind::Hint, "Use of a bust without base pattern", 0},
    {"sSpeedButton58_mesures", TextKind::Hint, "Modify the measurements of the bust", 0},
    {"sSpeedButton_rappel", TextKind::Hint, "Create or recall the selected bust", 0},
    {"sSpeedButton_annule", TextKind::Hint, "Remove the bust", 0},
    {"sSpeedButton85", TextKind::Hint, "Close the window", 0},
    {"sRadioButton30_avec_tracer_base", TextKind::Caption, "With access to the base pattern", 0},
    {"sRadioButton31_sans_tracer", TextKind::Caption, "Without base pattern", 0},
    {"sLabel21", TextKind::Caption, "Base bust: Size 38", 0},
    {"sGroupBox13", TextKind::Caption, "Side", 0},
    {"sRadioButton19", TextKind::Caption, "Front bust", 0},
    {"sRadioButton20", TextKind::Caption, "Back bust", 0},
    {"sRadioButton21", TextKind::Caption, "Profile bust", 0},
    {"sGroupBox15", TextKind::Caption, "Option", 0},
    {"sRadioButton25", TextKind::Caption, "With arm", 0},
    {"sRadioButton26", TextKind::Caption, "Without arm", 0},
    {"sCheckBox_visuel", TextKind::Caption, "View of the selected bust", 0},
    {"sSpeedButton58_mesures", TextKind::Caption, "Modify the measurements", 0},
    {"sSpeedButton_rappel", TextKind::Caption, "Create or recall", 0},
    {"sSpeedButton_annule", TextKind::Caption, "Cancel", 0},
    {"sSpeedButton85", TextKind::Caption, "Close", 0},
    // Drawing tab, measure retouch panel sPanel58
    {"sSpeedButton54_modif1", TextKind::Hint, "Modify the settings of the selected line or curve", 0},
    {"sSpeedButton43_restor", TextKind::Hint, "Restore previous settings", 0},
    {"sSpeedButton56_A", TextKind::Hint, "Cancels the last modification then exits", 0},
    {"sSpeedButton55_S", TextKind::Hint, "Exit of the retouching tool", 0},
    {"sCheckBox19", TextKind::Hint, "Apply the modification symmetrically", 0},
    {"sLabel85", TextKind::Caption, "Retouching of measurements", 0},
    {"sRadioButton30_H", TextKind::Caption, "HORIZONTAL", 0},
    {"sRadioButton32_V", TextKind::Caption, "VERTICALE", 0},
    {"Label216", TextKind::Caption, "Section:", 0},
    {"Label208", TextKind::Caption, "Current length:", 0},
    {"Label210", TextKind::Caption, "New length:", 0},
    {"sSpeedButton54_modif1", TextKind::Caption, "Modify", 0},
    {"sSpeedButton43_restor", TextKind::Caption, "Restore", 0},
    {"sSpeedButton56_A", TextKind::Caption, "Cancel", 0},
    // Drawing tab, global modification sPanel59
    {"sSpeedButton55", TextKind::Hint, "Modify the measurements and proportions of the current piece", 0},
    // Drawing tab, height and width modification panel sPanel8
    {"sSpeedButton68002", TextKind::Hint, "Apply change to the selected measure (P1, P2)", 0},
    {"sSpeedButton58002", TextKind::Hint, "Restore previous settings", 0},
    {"sSpeedButton800002", TextKind::Hint, "Cancels the last modification then exits", 0},
    {"sSpeedButton79002", TextKind::Hint, "Exit of the parameter modification tool", 0},
    {"sLabel5", TextKind::Caption, "Height / Width modification", 0},
    {"Label119", TextKind::Caption, "Current length:", 0},
    {"Label118", TextKind::Caption, "New length:", 0},
    {"sSpeedButton68002", TextKind::Caption, "Modify", 0},
    {"sSpeedButton58002", TextKind::Caption, "Restore", 0},
    {"sGroupBox8", TextKind::Caption, "Line and direction of the modification", 0},
    {"sLabel6", TextKind::Caption, "VERTICAL LINE", 0},
    {"sRadioButton14", TextKind::Caption, "Vertical", 0},
    {"sCheckBox7", TextKind::Caption, "Shifts the other measurements down", 0},
    {"sLabel8", TextKind::Caption, "HORIZONTAL LINE", 0},
    {"sRadioButton17", TextKind::Caption, "Horizontal", 0},
    {"sCheckBox8", TextKind::Caption, "Shifts the other measurements to the right", 0},
    {"sSpeedButton800002", TextKind::Caption, "Cancel", 0},
    // Measurement tab, measurement-file bar sPanel10
    {"SpeedButton6", TextKind::Hint, "Create a new measurement table", 0},
    {"sSpeedButton35", TextKind::Hint, "Add this new measure to the current measurement file", 0},
    {"sSpeedButton38", TextKind::Hint, "Delete the current measure", 0},
    {"sSpeedButton36", TextKind::Hint, "Save the current measurement file", 0},
    {"sSpeedButton37", TextKind::Hint, "Open a measurement file", 0},
    {"sSpeedButton46", TextKind::Hint, " Open a file of measure in the Excel format", 0},
    {"sSpeedButton580001", TextKind::Hint, "Apply this difference to all sizes", 0},
    {"sSpeedButton68", TextKind::Hint, "Apply the modification", 0},
    {"sLabel9", TextKind::Caption, "Measurement file:", 0},
    {"sSpeedButton580001", TextKind::Caption, "Apply this difference to all sizes", 0},
    {"sCheckBox12", TextKind::Caption, "For the size>", 0},
    {"sLabel14", TextKind::Caption, "Measure:", 0},
    {"sSpeedButton68", TextKind::Caption, "Apply", 0},
    // Measurement tab, pages sPageControl3
    {"ListView1", TextKind::Hint, "List of the measurement files", 0},
    {"Mesure_enregistrer", TextKind::Hint, "Save the measurements", 0},
    {"sTabSheet6", TextKind::Caption, "The measurements", 0},
    {"sTabSheet7", TextKind::Caption, "Measurement file", 0},
    {"Label122", TextKind::Caption, "Measurements of the current file", 0},
    // Measurement tab, table-creation panel sPanel37
    {"sSpeedButton5800", TextKind::Hint, "Create the measurement table", 0},
    {"sSpeedButton6800", TextKind::Hint, "Cancel the creation", 0},
    {"Label128", TextKind::Caption, "Creation of measurement table", 0},
    {"sGroupBox10", TextKind::Caption, "Type of pattern", 0},
    {"sRadioButton12", TextKind::Caption, "Woman (168)", 0},
    {"sRadioButton13", TextKind::Caption, "Girl (10 to 16 years old)", 0},
    {"sRadioButton15", TextKind::Caption, "Man", 0},
    {"sRadioButton16", TextKind::Caption, "boy (10 to 16 years old)", 0},
    {"sRadioButton18", TextKind::Caption, "Empty", 0},
    {"sSpeedButton5800", TextKind::Caption, "Create", 0},
    {"sSpeedButton6800", TextKind::Caption, "Cancel", 0},
    // Measurement tab, measure detail sPanel36
    {"sSpeedButton42", TextKind::Hint, "Modify the current record", 0},
    {"Label11", TextKind::Caption, "Measure name", 0},
    {"Label94", TextKind::Caption, "Base size", 0},
    {"Label12", TextKind::Caption, "Values per size (cm)", 0},
    {"Label14", TextKind::Caption, " Size 34 ", 0},
    {"Label15", TextKind::Caption, " Size 36 ", 0},
    {"Label16", TextKind::Caption, " Size 38 ", 0},
    {"Label62", TextKind::Caption, " Size 40 ", 0},
    {"Label63", TextKind::Caption, " Size 42 ", 0},
    {"Label64", TextKind::Caption, " Size 44 ", 0},
    {"Label65", TextKind::Caption, " Size 46 ", 0},
    {"Label95", TextKind::Caption, " Size 48 ", 0},
    {"Label96", TextKind::Caption, " Size 50 ", 0},
    {"Label97", TextKind::Caption, " Size 52 ", 0},
    // Cutting-plan tab, print bar sPanel15
    {"sSpeedButton49", TextKind::Hint, "Crop to the outline of the plot", 0},
    {"sTrackBar2", TextKind::Hint, "Zoom of the cutting plan", 0},
    {"sSpeedButton20", TextKind::Hint, " Selection format A4 paper, A3, leaf and DPI quality", 0},
    {"sSpeedButton60", TextKind::Hint, "Print format", 0},
    {"sSpeedButton20", TextKind::Caption, "Setting", 0},
    {"sLabel4", TextKind::Caption, "(+, -, /, *)", 0},
    // Cutting-plan tab, name and measure panel sPanel18
    {"sSpeedButton59", TextKind::Hint, "Apply change", 0},
    {"sSpeedButton465", TextKind::Hint, "Restore previous settings", 0},
    {"sSpeedButton62", TextKind::Hint, "Cancels the last modification then exits", 0},
    {"sSpeedButton61", TextKind::Hint, "Output of parameter modification tool", 0},
    {"sSpeedButton04600", TextKind::Hint, "Synchronize plot measurements with the associated measurement table", 0},
    {"sSpeedButton31_construire", TextKind::Hint, "Rebuild the measurement table from the isolations created", 0},
    {"SpeedButton1802", TextKind::Hint, "Refresh the list of names from the measurement file", 0},
    {"SpeedButton26", TextKind::Hint, "Refresh the length of each line and curve of the current cutting plan", 0},
    {"sLabel27", TextKind::Caption, "Name and measure", 0},
    {"Label60", TextKind::Caption, "File:", 0},
    {"Label57", TextKind::Caption, "Name:", 0},
    {"Label50", TextKind::Caption, "Line:", 0},
    {"Label51", TextKind::Caption, "Length:", 0},
    {"Label52", TextKind::Caption, "Angle:", 0},
    {"sGroupBox1", TextKind::Caption, "Without", 0},
    {"sRadioButton1", TextKind::Caption, "With next line", 0},
    {"sRadioButton2", TextKind::Caption, "With previous line", 0},
    {"sCheckBox3", TextKind::Caption, "All the plot", 0},
    {"sSpeedButton59", TextKind::Caption, "Apply", 0},
    {"sSpeedButton465", TextKind::Caption, "Restore", 0},
    {"sSpeedButton62", TextKind::Caption, "Cancel", 0},
    {"sSpeedButton04600", TextKind::Caption, "Add the current cutting plan", 0},
    {"sSpeedButton61", TextKind::Caption, "Ok", 0},
    // Cutting-plan tab, margins sPanel22
    {"sSpeedButton71", TextKind::Hint, "Apply the margin", 0},
    {"sSpeedButton73", TextKind::Hint, "Cancel the margin", 0},
    {"sSpeedButton75", TextKind::Hint, "Test the margin on the piece", 0},
    {"sLabel38", TextKind::Caption, "Margins", 0},
    {"sTabSheet10", TextKind::Caption, "Margin", 0},
    {"sTabSheet11", TextKind::Caption, "Hem", 0},
    {"sCheckBox2", TextKind::Caption, "Margin on the whole outline", 0},
    {"sLabel34", TextKind::Caption, "Start (P0)", 0},
    {"sLabel36", TextKind::Caption, "End (P1)", 0},
    {"sSpeedButton73", TextKind::Caption, "Cancel", 0},
    {"sSpeedButton75", TextKind::Caption, "Margin test", 0},
    // Cutting-plan tab, cutting-plan panel sPanel16
    {"sSpeedButton47", TextKind::Hint, "Display of the complete pattern before isolation", 0},
    {"sSpeedButton66", TextKind::Hint, "Access to the sizes and their histories", 0},
    {"sSpeedButton52", TextKind::Hint, "Selection of the lines of the piece to isolate", 0},
    {"sSpeedButton50", TextKind::Hint, "Previous selection (N-1)", 0},
    {"sSpeedButton57", TextKind::Hint, "Isolate the piece (double click in the piece)", 0},
    {"sSpeedButton53", TextKind::Hint, "Outline before isolation", 0},
    {"sSpeedButton10", TextKind::Hint, "Recall of the last isolation done", 0},
    {"sSpeedButton046", TextKind::Hint, "Recall of the cutting plan", 0},
    {"sSpeedButton058", TextKind::Hint, "Complete backup of the cutting plans and of the sizes already created", 0},
    {"sSpeedButton460010", TextKind::Hint, "Browse and name one or more measurements of the plot", 0},
    {"sSpeedButton463", TextKind::Hint, "Change of one measure with a proportional correction of all the others", 0},
    {"SpeedButton14", TextKind::Hint, "Recall of the existing cutting plan of this project", 0},
    {"SpeedButton12", TextKind::Hint, "Archiving of the cutting plan", 0},
    {"sButton5_new", TextKind::Hint, "New cutting plan", 0},
    {"sButton5_ajouter", TextKind::Hint, "Add the current cutting plane to the list of 10 cutting planes of the current project", 0},
    {"sUpDown6_isolation", TextKind::Hint, "Browse the cutting plans", 0},
    {"sComboBox14", TextKind::Hint, "Cutting plans of the current project", 0},
    {"sLabel23", TextKind::Caption, "Cutting plan", 0},
    {"sLabel24", TextKind::Caption, "Isolation", 0},
    {"sLabel73", TextKind::Caption, "Pieces", 0},
    {"sLabel22", TextKind::Caption, "View:", 0},
    {"sLabel26", TextKind::Caption, "Cutting plans", 0},
    {"sLabel128", TextKind::Caption, "Cut plane history", 0},
    {"Label227", TextKind::Caption, "on 9 view of (Front)", 0},
    {"Label229", TextKind::Caption, "on 9 view of (Behind)", 0},
    {"Label230", TextKind::Caption, "on 9 view of (Profile)", 0},
    {"Label320", TextKind::Caption, "Size", 0},
    {"Label322", TextKind::Caption, "Size", 0},
    {"Label324", TextKind::Caption, "Size", 0},
    // Cutting-plan tab, sizes panel sPanel21
    {"sSpeedButton700", TextKind::Hint, "Back to the pattern piece (base size)", 0},
    {"sSpeedButton652", TextKind::Hint, "Delete the selected size", 0},
    {"sListBox1", TextKind::Hint, "List of the sizes", 0},
    {"sSpeedButton0582", TextKind::Hint, "Backup of the created sizes", 0},
    {"CheckListBox6", TextKind::Hint, "Double click on the size to show it", 0},
    {"sSpeedButton04620", TextKind::Hint, "Modification of the measurement differences between sizes", 0},
    {"sSpeedButton06800", TextKind::Hint, "Add a margin on the current size", 0},
    {"sSpeedButton46002", TextKind::Hint, "Removal of the margin of the pattern piece", 0},
    {"SpeedButton15", TextKind::Hint, "Archiving of the cutting plan", 0},
    {"SpeedButton2", TextKind::Hint, "Show or hide the created sizes", 0},
    {"sSpeedButton31_correction", TextKind::Hint, "Correction of the angular links of the sizes added to the base size", 0},
    {"sLabel29", TextKind::Caption, "Sizes", 0},
    {"Label90", TextKind::Caption, "Size:", 0},
    {"sSpeedButton65", TextKind::Caption, "Create size", 0},
    {"sLabel30", TextKind::Caption, " size(s) created", 0},
    {"sLabel28", TextKind::Caption, "Created sizes", 0},
    {"sLabel33", TextKind::Caption, "Correction", 0},
    // Cutting-plan tab, size deviation panel sPanel27
    {"sUpDown2", TextKind::Hint, "Browse the lines", 0},
    {"sSpeedButton63", TextKind::Hint, "Modify the settings of the selected line or curve", 0},
    {"sSpeedButton58001", TextKind::Hint, "Restore previous settings", 0},
    {"sSpeedButton46001", TextKind::Hint, "Carry the differences into the source measurement file", 0},
    {"sSpeedButton67", TextKind::Hint, "Cancels the last modification then exits", 0},
    {"sSpeedButton64", TextKind::Hint, "Exit of the parameter modification tool", 0},
    {"sLabel32", TextKind::Caption, "Modification of the differences on size", 0},
    {"Label108", TextKind::Caption, "Line:", 0},
    {"Label105", TextKind::Caption, "Name:", 0},
    {"Label99", TextKind::Caption, "Size", 0},
    {"Label101", TextKind::Caption, "Difference (cm)", 0},
    {"sSpeedButton63", TextKind::Caption, "Apply", 0},
    {"sSpeedButton58001", TextKind::Caption, "Restore", 0},
    {"sSpeedButton46001", TextKind::Caption, "Modify the source measurement file", 0},
    {"sSpeedButton67", TextKind::Caption, "Cancel", 0},
    // Cutting-plan tab, angular link panel sPanel57
    {"sSpeedButton54_annuler", TextKind::Hint, "Cancels the last modification then exits", 0},
    {"sSpeedButton55_sortie", TextKind::Hint, "Exit of the parameter modification tool", 0},
    {"sCheckBox17_avec", TextKind::Hint, "Angular link with the next line", 0},
    {"sCheckBox18_sans", TextKind::Hint, "No angular link", 0},
    {"sRadioButton36", TextKind::Hint, "Apply the correction on all margins", 0},
    {"sRadioButton37", TextKind::Hint, "Apply the correction on the current margin only", 0},
    {"sRadioButton30_inversion", TextKind::Hint, "Invert the link on the next point", 0},
    {"sRadioButton31_inversion", TextKind::Hint, "Invert the link on the current point", 0},
    {"sLabel25", TextKind::Caption, "Angular link correction", 0},
    {"Label189", TextKind::Caption, "On:", 0},
    {"Label181", TextKind::Caption, "Browse link:", 0},
    {"sGroupBox20", TextKind::Caption, "Apply on", 0},
    {"sRadioButton38", TextKind::Caption, "The size", 0},
    {"sRadioButton41", TextKind::Caption, "Its margin", 0},
    {"sCheckBox17_avec", TextKind::Caption, "With link", 0},
    {"sCheckBox18_sans", TextKind::Caption, "Without link", 0},
    {"sGroupBox19", TextKind::Caption, "Apply on all margins", 0},
    {"sRadioButton36", TextKind::Caption, "Yes", 0},
    {"sSpeedButton54_annuler", TextKind::Caption, "Cancel", 0},
    {"sSpeedButton55_sortie", TextKind::Caption, "Ok", 0},
    {"sRadioButton30_inversion", TextKind::Caption, "Inversion (Pn + 1)", 0},
    {"sRadioButton31_inversion", TextKind::Caption, "Inversion (Pn)", 0},
    // Settings tab, settings sPanel31
    {"sCheckBox9", TextKind::Hint, "Draws a horizontal or a vertical line drawn slightly oblique to +/- 20 pixels", 0},
    {"RadioButton1", TextKind::Hint, "Project allowing access to the 4 basic layouts (Blouse, Dress, Skirt, Coat) with or without bust", 0},
    {"RadioButton2", TextKind::Hint, "Flat drawing project without bust or base pattern", 0},
    {"sLabel54", TextKind::Caption, "Printing", 0},
    {"sGroupBox3", TextKind::Caption, "Paper format", 0},
    {"sLabel55", TextKind::Caption, "Left margin", 0},
    {"sLabel56", TextKind::Caption, "Top margin", 0},
    {"sLabel57", TextKind::Caption, "Overlap", 0},
    {"sGroupBox4", TextKind::Caption, "Sheet selection", 0},
    {"sLabel64", TextKind::Caption, "Quality", 0},
    {"sGroupBox5", TextKind::Caption, "DPI", 0},
    {"parametre", TextKind::Caption, "Default setting", 0},
    {"sCheckBox9", TextKind::Caption, "Horizontal and vertical correction at +/- 30 pixels", 0},
    {"RadioButton1", TextKind::Caption, "Project with base pattern access", 0},
    {"RadioButton2", TextKind::Caption, "Project without base pattern", 0},
    {"sLabel118", TextKind::Caption, "Screen calibration", 0},
    {"sLabel119", TextKind::Caption, "Pixels per cm", 0},
    {"sLabel154", TextKind::Caption, "Project type", 0},
    // Settings tab, tutorial links sPanel68
    {"sLabel58", TextKind::Caption, "Tutorials", 0},
    {"sWebLabel15", TextKind::Caption, "The drawing tools", 0},
    {"sWebLabel16", TextKind::Caption, "Create a new project", 0},
    {"sWebLabel32", TextKind::Caption, "The measurement table", 0},
    {"sWebLabel20", TextKind::Caption, " The tool of creation of Carves them (34 ...52 ", 0},
    {"sLabel59", TextKind::Caption, " Tutoriel (Youtube)", 0},
    {"sWebLabel26", TextKind::Caption, " Presentation of Talven v3 ", 0},
    {"sWebLabel27", TextKind::Caption, "Draw a flat pattern", 0},
    {"sWebLabel35", TextKind::Caption, "Rule of thumb to get started in Talven v3", 0},
    {"sWebLabel36", TextKind::Caption, "Moulding on the bust", 0},
    {"sWebLabel33", TextKind::Caption, "The base patterns", 0},
    {"sWebLabel31", TextKind::Caption, "The cutting plan", 0},
    {"sWebLabel29", TextKind::Caption, "Isolating the pieces", 0},
    {"sWebLabel30", TextKind::Caption, "Seam allowances", 0},
    {"sWebLabel28", TextKind::Caption, "Printing the pattern", 0},
    {"sWebLabel34", TextKind::Caption, "Elements (collar, pocket, belt)", 0},
    {"sWebLabel37", TextKind::Caption, "Folders and projects", 0},
    {"sWebLabel38", TextKind::Caption, "Modify the measurements of a pattern", 0},
    {"sWebLabel39", TextKind::Caption, " Reminder of a 1/3 scale pattern drawing on A4 size, trace outline (part 1)", 0},
    {"sWebLabel42", TextKind::Caption, "The trousers", 0},
    {"sWebLabel1", TextKind::Caption, "VARDELIS site", 0},
    // Settings tab, installation and getting-started sPanel69
    {"sLabel60", TextKind::Caption, "Installation", 0},
    {"sLabel61", TextKind::Caption, " On PC (Windows... 10)", 0},
    {"sLabel62", TextKind::Caption, " On MAC (Windows 7).", 0},
    {"sLabel63", TextKind::Caption, " random-access memory (RAM) 16 GBS.., space disk> 10 GBS ", 0},
    {"Label123", TextKind::Caption, "Basic rule to start well in Talven v3", 0},
    {"sRichEdit1", TextKind::Caption,
     "Getting started in Talven v3\n"
     "1) Choose the base size of the new project\n"
     "The base size is chosen when the project is created, from 34 to 52, in the list of sizes.\n"
     "Preferably take a standard size, for example 40 or 42, the common sizes:\n"
     "the other sizes will be created later from this one, in the cutting plane.\n"
     "\n"
     "2) Three methods to draw a pattern\n"
     "Method 1: flat drawing.\n"
     "Draw directly on the page with the drawing tools (point by point,\n"
     "line at a distance and an angle, rectangles, curves, bisectors...).\n"
     "Each line can then be named, measured and modified at any time while drawing.\n"
     "\n"
     "Method 2: an A4 drawing imported as a tracing layer.\n"
     "Import the scanned drawing (1/3 scale on A4 size) as a layer under the drawing page,\n"
     "then redraw it line by line over the layer with the drawing tools.\n"
     "Then resize the resulting plot to the real size of the garment\n"
     "with the height and width modification tool (vertical and horizontal lines).\n"
     "\n"
     "Method 3: a standard or personal bust.\n"
     "Choose a front, back or profile bust, standard or made from your own measurements,\n"
     "then one of the base patterns: Blouse, Dress, Skirt or Coat.\n"
     "Modify the measurements of the base pattern (ease, lengths, widths) to suit the model,\n"
     "then develop the plot by moulding it on the bust (front, back and profile view).\n"
     "The moulding can be corrected on each view before it is confirmed, then saved with the project.\n"
     "\n"
     "3) Front and back in one project\n"
     "You can draw the front and the back in the same project:\n"
     "then save the project under two different names, one after the other,\n"
     "one for the front and one for the back,\n"
     "to work on each piece separately and keep the project easy to read.\n"
     "\n"
     "4) Draw the frames first\n"
     "Always start with the frames of the garment, drawn with straight lines\n"
     "(total height, chest, waist and hip widths):\n"
     "the lines and curves of the model then rest on them, which makes corrections easier.\n"
     "\n"
     "5) Make memos regularly\n"
     "Regularly make a memo of the current plot:\n"
     "each memo can be recalled if a change does not suit, without losing the work already done.\n"
     "\n"
     "6) Use a measurement file\n"
     "While drawing, open a measurement file (measurement table) of the chosen size range\n"
     "to carry the exact lengths onto each line of the plot and to name the measurements of the plot.\n"
     "\n"
     "7) The complete process of a pattern and its sizes\n"
     "a) Create or choose the folder that will hold the project (one folder per collection of models).\n"
     "b) Create the project with its base size.\n"
     "c) Draw the pattern (one of the three methods above).\n"
     "d) One cutting plane per project:\n"
     "   name the lines and measurements of the cutting plane before extracting the pieces.\n"
     "e) Extract the cutting plane: isolate each piece of the plot\n"
     "   by a double click inside the piece; each isolated piece keeps its name.\n"
     "f) Create the sizes from the base size,\n"
     "   and correct the measurement differences between sizes if the measurement table requires it.\n"
     "g) Add the seam allowances on each piece and each size,\n"
     "   then correct the angular links of the allowances at every corner.\n"
     "h) Print the cutting plane on A4 or A3 size,\n"
     "   the sheets join by their marks; check the scale before cutting.\n"
     "\n"
     "8) Backup\n"
     "Save the project at each important step:\n"
     "the project and its cutting plane are saved in the folder of the current year.\n"
     "Older versions of the project stay available\n"
     "from the \"Current project\" menu.\n"
     "9) Help\n"
     "The video tutorials of the \"Parameter and Information\" page\n"
     "show each step in detail, from the creation of the project to the printing.\n"
     "A project is made of two files:\n"
     "Project xxxx.kvr (project file) \n"
     "Project xxx.dec (file containing the cut plane and the created sizes)  ", 0},
    // Floating element panel sPanel20
    {"sComboBox14_type_element", TextKind::Hint, "Element type", 0},
    {"sCheckBox16_echo", TextKind::Hint, "Show the element on the plot", 0},
    {"sSpeedButton103_debut_element", TextKind::Hint, "New element", 0},
    {"sSpeedButton31_enregistrer", TextKind::Hint, "Save the element in the bank", 0},
    {"sSpeedButton27_modifier", TextKind::Hint, "Modify the selected element", 0},
    {"sSpeedButton101_syncro", TextKind::Hint, "Symmetrical element", 0},
    {"sSpeedButton98", TextKind::Hint, "Add the element to the current project", 0},
    {"sSpeedButton31_annuler", TextKind::Hint, "Remove all elements from the project", 0},
    {"sSpeedButton104", TextKind::Hint, "Confirm and close the window", 0},
    {"sSpeedButton27_sauve", TextKind::Hint, "Save the elements of the project", 0},
    {"sSpeedButton25_sup", TextKind::Hint, "Delete the selected element", 0},
    {"sSpeedButton24_dep", TextKind::Hint, "Moving the selected lines", 0},
    {"sUpDown13", TextKind::Hint, "Browse the elements of the project", 0},
    {"sSpeedButton108", TextKind::Hint, "Import the displayed element bank, from v2 to v3 of TALVEN", 0},
    {"sLabel98", TextKind::Caption, "Elements", 0},
    {"sCheckBox16_echo", TextKind::Caption, "Show", 0},
    {"sSpeedButton31_enregistrer", TextKind::Caption, "Save", 0},
    {"sSpeedButton27_modifier", TextKind::Caption, "M", 0},
    {"sSpeedButton101_syncro", TextKind::Caption, "Sym", 0},
    {"sSpeedButton98", TextKind::Caption, "Add", 0},
    {"sSpeedButton31_annuler", TextKind::Caption, "Remove all", 0},
    {"sSpeedButton104", TextKind::Caption, "Ok", 0},
    {"sLabel110", TextKind::Caption, "Type:", 0},
    {"sSpeedButton27_sauve", TextKind::Caption, "S", 0},
    {"sLabel129", TextKind::Caption, "View:", 0},
    {"sLabel99", TextKind::Caption, "Plot type:", 0},
    {"sLabel123", TextKind::Caption, "Name:", 0},
    {"sLabel145", TextKind::Caption, "Element(s) on current project", 0},
    {"sLabel155", TextKind::Caption, "Bank", 0},
    {"sSpeedButton108", TextKind::Caption, "Import v2 -> v3", 0},
    {"sLabel156", TextKind::Caption, "File:", 0},
    // Floating bust measures panel sPanel39
    {"Label155", TextKind::Hint, "Bust measure in cm", 0},
    {"sLabel70", TextKind::Hint, "Size of the bust", 0},
    {"sLabel75", TextKind::Hint, "View of the bust", 0},
    {"sSpeedButton93_mesure_origine", TextKind::Hint, "Back to the base measurements of the bust", 0},
    {"sSpeedButton1_memo", TextKind::Hint, "Memorize the bust measurements", 0},
    {"sSpeedButton820", TextKind::Hint, "Delete the current measure", 0},
    {"SpeedButton20", TextKind::Hint, "Update of the measurements from the plot", 0},
    {"SpeedButton25_memo", TextKind::Hint, "Save the change of the measurements on this size", 0},
    {"sSpeedButton58", TextKind::Hint, "Confirm the bust measurements", 0},
    {"sSpeedButton79", TextKind::Hint, "Cancel the changes", 0},
    {"sSpeedButton80", TextKind::Hint, "Close the window", 0},
    {"sRadioButton27", TextKind::Caption, "front bust", 0},
    {"sRadioButton29", TextKind::Caption, "back bust", 0},
    {"sRadioButton28", TextKind::Caption, "profile bust", 0},
    {"sLabel76", TextKind::Caption, "Bust measurements", 0},
    {"sSpeedButton93_mesure_origine", TextKind::Caption, "Base measurements", 0},
    {"Label126", TextKind::Caption, "Chest circumference", 0},
    {"Label131", TextKind::Caption, "Waist circumference", 0},
    {"Label134", TextKind::Caption, "Hip circumference", 0},
    {"Label136", TextKind::Caption, "Front waist length", 0},
    {"Label138", TextKind::Caption, "Back waist length", 0},
    {"Label150", TextKind::Caption, "Front width", 0},
    {"Label152", TextKind::Caption, "Back width", 0},
    {"Label140", TextKind::Caption, "Shoulder length", 0},
    {"Label142", TextKind::Caption, "Neck circumference", 0},
    {"Label144", TextKind::Caption, "Bust height", 0},
    {"Label146", TextKind::Caption, "Bust point distance", 0},
    {"Label148", TextKind::Caption, "Hip measurement", 0},
    {"Label129", TextKind::Caption, "Measurements", 0},
    {"sLabel78", TextKind::Caption, "Arm", 0},
    {"sCheckBox14", TextKind::Caption, "With arm", 0},
    {"sSpeedButton1_memo", TextKind::Caption, "Memo", 0},
    {"sCheckBox15", TextKind::Caption, "Automatic correction of the base pattern", 0},
    {"sLabel77", TextKind::Caption, "Memories", 0},
    {"sSpeedButton58", TextKind::Caption, "Confirm the measurements", 0},
    {"sSpeedButton79", TextKind::Caption, "Cancel", 0},
    {"sSpeedButton80", TextKind::Caption, "Close", 0},
    {"sLabel79", TextKind::Caption, "Leg", 0},
    {"Label240", TextKind::Caption, "Arm length", 0},
    {"Label247", TextKind::Caption, "Arm circumference", 0},
    {"Label251", TextKind::Caption, "Wrist circumference", 0},
    {"Label269_bassin", TextKind::Caption, "Hip height", 0},
    {"Label249_montant", TextKind::Caption, "Rise height", 0},
    {"Label245", TextKind::Caption, "Leg length", 0},
    {"Label243", TextKind::Caption, "Thigh circumference", 0},
    {"sCheckBox22", TextKind::Caption, "With leg", 0},
    // Floating base-pattern measures panel sPanel41
    {"sCheckBox16", TextKind::Hint, "Synchronize the plot changes on the other views", 0},
    {"sSpeedButton83_modif_face_derriere", TextKind::Hint, "Carry out the measurement change on the plot", 0},
    {"sSpeedButton96", TextKind::Hint, "cancel and close this window", 0},
    {"sSpeedButton89", TextKind::Hint, "Apply the changes and close this window", 0},
    {"Label171", TextKind::Hint, "Neckline height of the collar", 0},
    {"sLabel95", TextKind::Hint, "Ease applied to the base pattern", 0},
    {"sRadioButton30", TextKind::Hint, "Neckline height applied on the front collar", 0},
    {"sLabel84", TextKind::Caption, "Measurements of the base pattern", 0},
    {"Label156", TextKind::Caption, "Chest circumference", 0},
    {"Label158", TextKind::Caption, "Waist circumference", 0},
    {"Label315", TextKind::Caption, "Hip circumference", 0},
    {"Label160", TextKind::Caption, "Front waist length", 0},
    {"Label191", TextKind::Caption, "Contour sous bras", 0},
    {"Label162", TextKind::Caption, "Back waist length", 0},
    {"Label173", TextKind::Caption, "Front width", 0},
    {"Label170", TextKind::Caption, "Back width", 0},
    {"tour_taille_tracer11", TextKind::Caption, "Waist of the plot", 0},
    {"Label164", TextKind::Caption, "Shoulder length", 0},
    {"sCheckBox16", TextKind::Caption, "Synchronize", 0},
    {"sSpeedButton83_modif_face_derriere", TextKind::Caption, "Apply", 0},
    {"sSpeedButton96", TextKind::Caption, "Cancel", 0},
    {"sSpeedButton89", TextKind::Caption, "Ok", 0},
    {"sLabel86", TextKind::Caption, "Modification of the plot measurements", 0},
    {"sLabel88", TextKind::Caption, "Ease", 0},
    {"Label202", TextKind::Caption, "Neck circumference", 0},
    {"Label154", TextKind::Caption, "Bust height", 0},
    {"Label205", TextKind::Caption, "Bust point distance", 0},
    {"Label182", TextKind::Caption, "Skirt length", 0},
    {"Label199", TextKind::Caption, "Dress length", 0},
    {"Label306", TextKind::Caption, "Coat length", 0},
    {"Label301", TextKind::Caption, "Sleeve length", 0},
    {"Label298", TextKind::Caption, "Arm circumference", 0},
    {"Label299", TextKind::Caption, "Wrist circumference", 0},
    {"Label300", TextKind::Caption, "Elbow height", 0},
    {"Label302", TextKind::Caption, "Sleeve cap height", 0},
    {"Label303", TextKind::Caption, "Sleeve width", 0},
    {"Label304", TextKind::Caption, "Waist dart", 0},
    {"Label305", TextKind::Caption, "Bust dart", 0},
    {"Label318", TextKind::Caption, "Hip height", 0},
    {"Label191_hauteur_cole_avant", TextKind::Caption, "Front neck height", 0},
    {"Label171", TextKind::Caption, "Neckline", 0},
    {"sRadioButton30", TextKind::Caption, "Front", 0},
    {"sRadioButton32", TextKind::Caption, "Back", 0},
    // Floating moulding panel sPanel45
    {"sSpeedButton85_correction_complete", TextKind::Hint, "Correction of the moulding", 0},
    {"Label172", TextKind::Hint, "Projection of the moulding", 0},
    {"sCheckBox17_derriere", TextKind::Hint, "Back projection", 0},
    {"sCheckBox16_face", TextKind::Hint, "Front projection", 0},
    {"sCheckBox18_profile", TextKind::Hint, "Profile projection", 0},
    {"sLabel91", TextKind::Hint, "Access to the bust", 0},
    {"sComboBox13_selection_buste", TextKind::Hint, "Select a projection", 0},
    {"sSpeedButton85_sortie", TextKind::Hint, "Apply and close window", 0},
    {"sSpeedButton85_annuler", TextKind::Hint, "Cancel and close the window", 0},
    {"sSpeedButton85_sortie", TextKind::Caption, "Apply and close", 0},
    {"sSpeedButton85_annuler", TextKind::Caption, "Cancel", 0},
    // Floating trousers panel sPanel62
    {"sSpeedButton56_modif_pantalon", TextKind::Hint, "Apply the measurements to the trousers", 0},
    {"sSpeedButton56_old", TextKind::Hint, "Back to the previous measurements", 0},
    {"SpeedButton21_reset", TextKind::Hint, "Full restore of the measurements from the trousers base pattern", 0},
    {"sSpeedButton94_modifier", TextKind::Hint, "Confirm the measurements and close the window", 0},
    {"sSpeedButton101", TextKind::Hint, "Cancel and close the window", 0},
    {"sLabel148", TextKind::Caption, "Trousers", 0},
    {"sCheckBox23", TextKind::Caption, "Curve", 0},
    {"Label287", TextKind::Caption, "Active view", 0},
    {"sLabel151", TextKind::Caption, "Widths in cm", 0},
    {"sLabel153", TextKind::Caption, "Lengths in cm", 0},
    {"sLabel152", TextKind::Caption, "Heights in cm (front and back view)", 0},
    {"sSpeedButton56_modif_pantalon", TextKind::Caption, "Apply", 0},
    {"sSpeedButton94_modifier", TextKind::Caption, "Confirm and exit", 0},
    {"sSpeedButton101", TextKind::Caption, "Cancel", 0},
    {"Label267", TextKind::Caption, "Waist circumference", 0},
    {"Label268", TextKind::Caption, "Hip circumference", 0},
    {"Label270", TextKind::Caption, "Rise height", 0},
    {"Label273", TextKind::Caption, "Leg length", 0},
};

}  // namespace

// The span takes its length from the array, so rows can be added or removed without updating a
// count. It only points at the array, which lives as long as the program, so callers may keep it.
// Row order is preserved for ApplyTextTable, which means that if two rows ever set the same
// property of the same object, the later one is applied last.
std::span<const TextRow> EnglishTextTable() { return kEnglishRows; }

}  // namespace talven
