// French texts of the main window, applied in order by ApplyTextTable.
#include "texts/text_tables.h"

namespace talven {

namespace {

// Holds the French wording of the window as constant rows and hands them out as one read-only
// view, with no logic of its own. A row pairs a control or menu item name with a kind, a text and
// a number, and the kind decides which of the last two carries the data. Caption, hint and menu
// rows carry text and leave the number at 0, list rows put a whole list in one string, and
// position rows have a null text and only a number. The array is private to this file, so other
// code reaches it through the accessor at the end.
const TextRow kFrenchRows[] = {
    // Menus
    {"Rappel1", TextKind::MenuCaption, "Projet", 0},
    {"Ouvrir1", TextKind::MenuCaption, "Ouvrir", 0},
    {"Sauver1", TextKind::MenuCaption, "Sauver", 0},
    {"SauverSous1", TextKind::MenuCaption, "Sauver sous?", 0},
    {"Nouveau1", TextKind::MenuCaption, "Nouveau", 0},
    {"Projet_en_cours", TextKind::MenuCaption, "Projet en cours", 0},
    {"DernireTacheffectue1", TextKind::MenuCaption, "Récupérer la version précédente du Projet", 0},
    {"Recuper_tracer", TextKind::MenuCaption, "Historique du projet en cours", 0},
    {"Actions1", TextKind::MenuCaption, "Action", 0},
    {"ModeVision1", TextKind::MenuCaption, "Personnaliser", 0},
    {"Nettoyer1", TextKind::MenuCaption, "Nettoyer", 0},
    {"Slectionduneannedetravail1", TextKind::MenuCaption, "Sélectionner une année", 0},
    {"N2ffacertoutelimage1", TextKind::MenuCaption, "Effacer toute le tracé", 0},
    {"EffacementdetoutelImage1", TextKind::MenuCaption, "Effacer toute le tracé", 0},
    {"Effacerladerniermodification1", TextKind::MenuCaption, "Effacer la dernière modification", 0},
    {"RestitutiondelEffacement1", TextKind::MenuCaption, "Restaurer la dernier suppression", 0},
    {"Sortiedelimagesurimprimante1", TextKind::MenuCaption, "Imprimer le tracé", 0},
    {"Parametre_imp", TextKind::MenuCaption, "Paramètre d'impression", 0},
    {"Impression1", TextKind::MenuCaption, "Imprimer le tracé", 0},
    {"Slectionduneimprimante1", TextKind::MenuCaption, "Sélection d'une imprimante", 0},
    {"SortiedeTAlven", TextKind::MenuCaption, "Sortie de Talven", 0},
    {"Banques", TextKind::MenuCaption, "Les banques", 0},
    {"A2", TextKind::MenuCaption, "Télécharger des traces supplémentaires (v3.1)", 0},
    {"B2", TextKind::MenuCaption, "Télécharger des éléments de base supplémentaires  (v3.1)", 0},
    {"B3", TextKind::MenuCaption, "Télécharger des bustes supplémentaires H, F, E (v3.1)", 0},
    {"Outils1", TextKind::MenuCaption, "Outils", 0},
    {"L1", TextKind::MenuCaption, "Racoursi clavier", 0},
    {"Telecherge", TextKind::MenuCaption, "Télécharger les exemples", 0},
    {"Configuration1", TextKind::MenuCaption, "Configuration", 0},
    {"Langue1", TextKind::MenuCaption, "Pays", 0},
    {"Francais1", TextKind::MenuCaption, "Francais", 0},
    {"Anglais1", TextKind::MenuCaption, "anglais", 0},
    {"A1", TextKind::MenuCaption, "Aide", 0},
    {"AproposdeTv81", TextKind::MenuCaption, "A propos de Talven v3", 0},
    {"Accslaide1", TextKind::MenuCaption, "Accès à l'aide", 0},
    {"EmailVARDELIS1", TextKind::MenuCaption, "site de VARDELIS", 0},
    {"DemandedinfromationEmail1", TextKind::MenuCaption, "Demande d'information", 0},
    {"Dmovido1", TextKind::MenuCaption, "Démo vidéo", 0},
    {"Renommerlacollection10", TextKind::MenuCaption, "Renommer le classeur", 0},
    {"Supprimerlacollection1", TextKind::MenuCaption, "Supprimer le classeur", 0},
    // Captions and hints, panel by panel
    // Page tabs of sPageControl2 (drawing, measurement tables, cutting plan, settings)
    {"sTabSheet4", TextKind::Caption, "Tracer un Talven  ", 0},
    {"sTabSheet5", TextKind::Caption, "Tableau de mesure ", 0},
    {"sTabSheet8", TextKind::Caption, "Plan de coupe  ", 0},
    {"sTabSheet9", TextKind::Caption, "Paramètre et Information  ", 0},
    // Drawing tab, top bar sPanel4 with the bank choice sPanel34
    {"sLabel11", TextKind::Caption, "Banque :", 0},
    {"sRadioButton10", TextKind::Caption, "Talven personnel", 0},
    {"sRadioButton11", TextKind::Caption, "Modèle", 0},
    {"sSpeedButton460", TextKind::Hint, "Sélectionner une année de travail", 0},
    {"sSpeedButton16", TextKind::Hint, "Accès aux outils de création de tracé", 0},
    {"sSpeedButton69", TextKind::Hint, "Affichage du talven complet", 0},
    {"sSpeedButton45", TextKind::Hint, "Repositionner le dessin dans la page", 0},
    {"sSpeedButton44", TextKind::Hint, "Recadrer au contour du tracé", 0},
    {"sTrackBar1", TextKind::Hint, "Zoom du tracé", 0},
    {"sSpeedButton21", TextKind::Hint, "Zoom ajusté à la fenêtre ou taille réelle", 0},
    {"sSpeedButtonBust", TextKind::Hint, "Sélection d'un buste de face, de derrière ou de profil", 0},
    {"sSpeedButtonefface_buste", TextKind::Hint, "Afficher ou masquer le buste d'habillage", 0},
    {"sSpeedButton84_modif_bust", TextKind::Hint, "Accès aux bustes pour la modification de leurs mesures", 0},
    {"sSpeedButton43_element", TextKind::Hint, "Accès aux éléments", 0},
    // Drawing tab, drawing tools sPanel3
    {"sLabel1", TextKind::Caption, "Dessin", 0},
    {"sLabel2", TextKind::Caption, "Points", 0},
    {"sLabel121", TextKind::Caption, "Droites et courbes", 0},
    {"sLabel120", TextKind::Caption, "Affichage", 0},
    {"sLabel3", TextKind::Caption, "Talven de base", 0},
    {"sLabel137", TextKind::Caption, "Sauvegarde", 0},
    {"sSpeedButton15", TextKind::Hint, "Dessiner point par point le tracé du talven", 0},
    {"sSpeedButton19", TextKind::Hint, "Dessiner une droite à une distance et un angle particulier", 0},
    {"sSpeedButton17", TextKind::Hint, "Positionner un point sur une droite horizontale ou verticale", 0},
    {"sSpeedButton23", TextKind::Hint, "Faire disparaître ou afficher la droite sélectionnée", 0},
    {"sSpeedButton22", TextKind::Hint, "Couper une droite à un point particulier", 0},
    {"sSpeedButton18", TextKind::Hint, "Modifier un point", 0},
    {"sSpeedButton34", TextKind::Hint, "Affichage de la longueur d'une droite ou courbe du tracé en cours", 0},
    {"sSpeedButton48", TextKind::Hint, "Affichage de la longueur des droites", 0},
    {"sSpeedButton28", TextKind::Hint, "Dessiner ou modifier une courbe sur la droite sélectionnée", 0},
    {"sSpeedButton30", TextKind::Hint, "Restituer la droite de la courbe sélectionnée", 0},
    {"sSpeedButton39", TextKind::Hint, "Dessiner le rectangle défini par deux points", 0},
    {"sSpeedButton40", TextKind::Hint, "Point à une certaine distance sur une droite", 0},
    {"sSpeedButton41", TextKind::Hint, "Dessiner un point tout au long d'une bissectrice", 0},
    {"sSpeedButton51", TextKind::Hint, "Correction des liaisons sur tout le tracé (zoom >1)", 0},
    {"sSpeedButton4600", TextKind::Hint, "Affichage de la grille (5 ou 10 cm)", 0},
    {"sSpeedButton33", TextKind::Hint, "Rappel de la dernière sauvegarde du tracé en cours", 0},
    {"sSpeedButton32", TextKind::Hint, "Sauvegarde complète du tracé en cours", 0},
    {"sSpeedButton25", TextKind::Hint, "Avance d'une droite", 0},
    {"sSpeedButton24", TextKind::Hint, "Retour en arrière d'une droite", 0},
    {"sSpeedButton29", TextKind::Hint, "Effacer tout le tracé", 0},
    {"sSpeedButton26", TextKind::Hint, "Suppression de la dernière modification", 0},
    {"sSpeedButton7800", TextKind::Hint, "Modifier les mesures et proportions de la pièce en cours", 0},
    {"sSpeedButton91_sup_droit", TextKind::Hint, "Modifier la position d'un point de liaison de deux droites", 0},
    {"sSpeedButton83_hauteur", TextKind::Hint, "Dimensions horizontales et verticales du tracé en cours", 0},
    {"sSpeedButton88", TextKind::Hint, "Modification de la hauteur ou de la largeur entre deux points", 0},
    {"sSpeedButton85_point_milieux", TextKind::Hint, "Création d'une courbe avec les deux points extrêmes d'une droite", 0},
    {"sSpeedButton31_barre", TextKind::Hint, "Afficher ou masquer des règles horizontale et verticale", 0},
    {"sSpeedButton31_aimant", TextKind::Hint, "Aimante le point pendant le tracé sur le point d'intersection des règles horizontales et verticales", 0},
    {"sSpeedButton82_cpoie_buste", TextKind::Hint, "Création du talven de base du buste de face", 0},
    {"sSpeedButton84_copie_bust_derriere", TextKind::Hint, "Création du talven de base du buste de derrière partie haute", 0},
    {"sSpeedButton84_profil", TextKind::Hint, "Création du bras de base sur le buste de profil", 0},
    {"sSpeedButton31_restituer", TextKind::Hint, "Restitution de la dernière modification", 0},
    {"sSpeedButton31_correction_HV", TextKind::Hint, "Correction des droites verticales et horizontales +/- 20 Pixels(zoom >1)", 0},
    {"sSpeedButton43_masque", TextKind::Hint, "Affichage des repères de points", 0},
    {"sSpeedButton56_axe", TextKind::Hint, "Correction des droites verticales et horizontales", 0},
    // Drawing tab, formatting tools sPanel32 with the enlargement factor sGroupBox12
    {"sLabel69", TextKind::Caption, "Mesures", 0},
    {"sLabel68", TextKind::Caption, "Proportions", 0},
    {"sLabel71", TextKind::Caption, "Sauvegarde", 0},
    {"sCheckBox6", TextKind::Caption, "Coef->", 0},
    {"sGroupBox12", TextKind::Caption, "Facteur", 0},
    {"sCheckBox13", TextKind::Caption, "Autre", 0},
    {"sSpeedButton580004", TextKind::Caption, "Appliquer", 0},
    {"sSpeedButton79003", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton76", TextKind::Hint, "Affichage des points", 0},
    {"sSpeedButton74", TextKind::Hint, "Affichage des longueurs", 0},
    {"sSpeedButton72", TextKind::Hint, "Affichage des noms des droites", 0},
    {"sSpeedButton70", TextKind::Hint, "Affichage des angles", 0},
    {"sComboBox6", TextKind::Hint, "Facteur d'agrandissement du tracé facteur de (1 à 15)", 0},
    {"sSpeedButton820001", TextKind::Hint, "Modification d'une ou plusieurs mesures", 0},
    {"sSpeedButton830001", TextKind::Hint, "Parcourir et nommer une ou plusieurs mesures du tracé", 0},
    {"sSpeedButton680", TextKind::Hint, "Modification des proportions du tracé de (1 à 15)", 0},
    {"sSpeedButton580", TextKind::Hint, "Annuler la dernière modification", 0},
    {"sSpeedButton77", TextKind::Hint, "Rappel de la dernière sauvegarde du tracé en cours", 0},
    {"sSpeedButton78", TextKind::Hint, "Sauvegarde complète du tracé en cours", 0},
    {"sCheckBox6", TextKind::Hint, "Appliquer un coefficient d'agrandissement", 0},
    {"sEdit7", TextKind::Hint, "Autre facteur d'agrandissement", 0},
    {"sSpeedButton580004", TextKind::Hint, "Appliquer l'agrandissement", 0},
    {"sSpeedButton79003", TextKind::Hint, "Annuler l'agrandissement", 0},
    // Drawing tab, base-pattern panel sPanel40
    {"sLabel81", TextKind::Caption, "12 Talvens de base", 0},
    {"Label196", TextKind::Caption, "FACE", 0},
    {"sLabel92", TextKind::Caption, "Type de tracé", 0},
    {"sLabel83", TextKind::Caption, "Buste", 0},
    {"sLabel122", TextKind::Caption, "Moulage", 0},
    {"sLabel93", TextKind::Caption, "Historique", 0},
    {"sCheckBox25", TextKind::Caption, "Correction liaison", 0},
    {"sLabel82", TextKind::Caption, "Mémoire", 0},
    {"sSpeedButton43_retouche", TextKind::Hint, "Retouche des mesures après moulage", 0},
    {"sSpeedButton4_correction3", TextKind::Hint, "Correction de liaisons des points rapprochés du tracé de base après moulage (+/- 20 Pixels)", 0},
    {"SpeedButton25", TextKind::Hint, "Revenir à la liste des tracés de base pour modification", 0},
    {"sSpeedButton95", TextKind::Hint, "Création ou ajout d'élément sur le tracé", 0},
    {"sSpeedButton91", TextKind::Hint, "Modification d'une ou plusieurs mesures du tracé de base", 0},
    {"sSpeedButton83_correction_point", TextKind::Hint, "Aisance sur les mesures du tracé de base", 0},
    {"sSpeedButton93_retour_tracer", TextKind::Hint, "Retour au tracé avant moulage", 0},
    {"sSpeedButton82_moulage", TextKind::Hint, "Développer la partie du talven en cours (moulage sur le buste)", 0},
    {"sSpeedButton88_affiche_profille", TextKind::Hint, "Modification du moulage sur vue de profil", 0},
    {"sSpeedButton94_memo", TextKind::Hint, "Mémorisation du moulage en cours avec sont tracé de base", 0},
    {"sComboBox13_selection_type", TextKind::Hint, "Sélection d'un des tracés de base", 0},
    {"SpeedButton27_reconstruit", TextKind::Hint, "Reconstruire le tracé de base", 0},
    {"sListBox3", TextKind::Hint, "Historique des 5 derniers moulage avec leur tracé de base, (Double clic pour rappel)", 0},
    {"sCheckBox25", TextKind::Hint, "Correction des liaisons après moulage", 0},
    {"sSpeedButton84_cre_bust_face", TextKind::Hint, "Création du tracé de base de face", 0},
    {"sSpeedButton85_cre_vur_derriere", TextKind::Hint, "Création du tracé de base de derrière", 0},
    {"sSpeedButton85_cre_bras_profil", TextKind::Hint, "Création du tracé de base de la manche du buste", 0},
    // Drawing tab, collections sPanel25
    {"Label43", TextKind::Caption, "Nouveau classeur", 0},
    {"SpeedButton11", TextKind::Caption, "Créer", 0},
    {"Label30", TextKind::Caption, "Classeurs", 0},
    {"Label82", TextKind::Caption, "Année", 0},
    {"ComboBox7", TextKind::Hint, "Sélectionner une année", 0},
    {"SpeedButton1", TextKind::Hint, "Ouvrir le classeur sélectionné", 0},
    {"SpeedButton10", TextKind::Hint, "Rafraîchir la liste des classeurs", 0},
    {"SpeedButton9", TextKind::Hint, "Renommer ou supprimer le classeur sélectionné", 0},
    {"SpeedButton11", TextKind::Hint, "Créer un nouveau classeur pour ranger un ou plusieurs projets de Talven", 0},
    {"SpeedButton35", TextKind::Hint, "Recherche approfondie", 0},
    {"ListBox3", TextKind::Hint, "Liste des classeurs (clic droit pour renommer ou supprimer)", 0},
    // Drawing tab, current project Panel1 with the project list pages PageControl15
    {"Label25", TextKind::Caption, "Talven", 0},
    {"Label73", TextKind::Caption, "Classeur ->", 0},
    {"Label13", TextKind::Caption, "Largeur :", 0},
    {"Label130", TextKind::Caption, "Hauteur :", 0},
    {"TabSheet21", TextKind::Caption, "Les Bases", 0},
    {"TabSheet20", TextKind::Caption, "Talven (E)", 0},
    {"TabSheet19", TextKind::Caption, "Talven (F)", 0},
    {"TabSheet18", TextKind::Caption, "Talven (H)", 0},
    {"Label39", TextKind::Caption, "Projets du classeur", 0},
    {"Label41", TextKind::Caption, "Type :", 0},
    {"Label6", TextKind::Caption, "Taille de base :", 0},
    {"Label2", TextKind::Caption, "Format :", 0},
    {"sLabel147", TextKind::Caption, "Aperçu", 0},
    {"SpeedButton101", TextKind::Hint, "Création d'un nouveau projet", 0},
    {"SpeedButton111", TextKind::Hint, "Sortie de Talven", 0},
    {"SpeedButton103", TextKind::Hint, "Accès à l'aide", 0},
    {"SpeedButton1371", TextKind::Hint, "Ouvrir le projet sélectionné", 0},
    {"ScrollBox2", TextKind::Hint, "Double cliquer sur un projet pour l'ouvrir", 0},
    {"SpeedButton21_AS", TextKind::Hint, "Accès à l'aide", 0},
    // Drawing tab, new-project page TabSheet2 of PageControl3
    {"TabSheet2", TextKind::Caption, "Nouveau projet dans le classeur", 0},
    {"RadioButton3", TextKind::Caption, "Nouveau talven", 0},
    {"RadioButton4", TextKind::Caption, "Nouveau modèle de talven", 0},
    {"sLabel42", TextKind::Caption, "Nom du projet :", 0},
    {"CheckBox17", TextKind::Caption, "Format en cours (par défaut)", 0},
    {"SpeedButton23", TextKind::Caption, "Créer", 0},
    {"SpeedButton1370", TextKind::Caption, "Modifier", 0},
    {"SpeedButton13", TextKind::Caption, "Annuler", 0},
    {"ComboBox3", TextKind::Hint, "Type de talven (Homme, Femme, Enfant)", 0},
    {"SpeedButton23", TextKind::Hint, "Créer le nouveau projet", 0},
    {"SpeedButton1370", TextKind::Hint, "Modifier le format du projet", 0},
    {"SpeedButton13", TextKind::Hint, "Annuler la création du projet", 0},
    // Drawing tab, rulers
    {"sImage10_grille_V", TextKind::Hint, "Cliquer et déplacer une règle verticale", 0},
    {"sImage10_grille_H", TextKind::Hint, "Cliquer et déplacer une règle horizontale", 0},
    // Drawing tab, line name and length panel sPanel33
    {"sGroupBox6", TextKind::Caption, "Sens de la modification", 0},
    {"sRadioButton3", TextKind::Caption, "Avec la droite suivante", 0},
    {"sRadioButton6", TextKind::Caption, "Avec la droite précédente", 0},
    {"sGroupBox7", TextKind::Caption, "Modification", 0},
    {"sCheckBox5", TextKind::Caption, "Proportionnelle sur tout le dessin", 0},
    {"sRadioButton7", TextKind::Caption, "Uniquement la droite sélectionnée", 0},
    {"sLabel74", TextKind::Caption, "Nom et longueur des droites", 0},
    {"Label114", TextKind::Caption, "Fichier :", 0},
    {"Label113", TextKind::Caption, "Nom :", 0},
    {"Label102", TextKind::Caption, "Droite :", 0},
    {"Label103", TextKind::Caption, "Longueur :", 0},
    {"sSpeedButton780001", TextKind::Caption, "Appliquer", 0},
    {"sSpeedButton770001", TextKind::Caption, "Restaurer", 0},
    {"sSpeedButton800001", TextKind::Caption, "Annuler", 0},
    {"SpeedButton30", TextKind::Hint, "Mise à jour des mesures selon le tracé", 0},
    {"sSpeedButton780001", TextKind::Hint, "Appliquer la nouvelle longueur", 0},
    {"sSpeedButton770001", TextKind::Hint, "Restaurer les paramètres précédents", 0},
    {"sSpeedButton800001", TextKind::Hint, "Annule la dernière modification puis sortie", 0},
    {"sSpeedButton790001", TextKind::Hint, "Sortie de l'outil de modification des paramètres", 0},
    {"sSpeedButton81", TextKind::Hint, "Enregistrer les mesures de base de ce tracé dans le tableau de mesures en cours", 0},
    // Drawing tab, bust choice panel sPanel38
    {"sRadioButton30_avec_tracer_base", TextKind::Caption, "Avec accès au tracé de base", 0},
    {"sRadioButton31_sans_tracer", TextKind::Caption, "Sans tracé de base", 0},
    {"sLabel21", TextKind::Caption, "Buste de base : Taille 38", 0},
    {"sGroupBox13", TextKind::Caption, "Côté", 0},
    {"sRadioButton19", TextKind::Caption, "Buste de devant", 0},
    {"sRadioButton20", TextKind::Caption, "Buste de derrière", 0},
    {"sRadioButton21", TextKind::Caption, "Buste de profil", 0},
    {"sGroupBox15", TextKind::Caption, "Option", 0},
    {"sRadioButton25", TextKind::Caption, "Avec bras", 0},
    {"sRadioButton26", TextKind::Caption, "Sans bras", 0},
    {"sCheckBox_visuel", TextKind::Caption, "Visualisation du buste sélectionné", 0},
    {"sSpeedButton58_mesures", TextKind::Caption, "Modifier les mesures", 0},
    {"sSpeedButton_rappel", TextKind::Caption, "Créer ou rappeler", 0},
    {"sSpeedButton_annule", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton85", TextKind::Caption, "Fermer", 0},
    {"sRadioButton30_avec_tracer_base", TextKind::Hint, "Utilisation d'un buste avec l'accès au sélection d'un des 12 tracés de base", 0},
    {"sRadioButton31_sans_tracer", TextKind::Hint, "Utilisation d'un buste sans tracé de base", 0},
    {"sSpeedButton58_mesures", TextKind::Hint, "Modifier les mesures du buste", 0},
    {"sSpeedButton_rappel", TextKind::Hint, "Créer ou rappeler le buste sélectionné", 0},
    {"sSpeedButton_annule", TextKind::Hint, "Retirer le buste", 0},
    {"sSpeedButton85", TextKind::Hint, "Fermer la fenêtre", 0},
    // Drawing tab, measure retouch panel sPanel58
    {"sLabel85", TextKind::Caption, "Retouche des mesures", 0},
    {"sRadioButton30_H", TextKind::Caption, "HORIZONTALE", 0},
    {"sRadioButton32_V", TextKind::Caption, "VERTICALE", 0},
    {"Label216", TextKind::Caption, "Section :", 0},
    {"Label208", TextKind::Caption, "Longueur actuelle :", 0},
    {"Label210", TextKind::Caption, "Nouvelle longueur :", 0},
    {"sSpeedButton54_modif1", TextKind::Caption, "Modifier", 0},
    {"sSpeedButton43_restor", TextKind::Caption, "Restaurer", 0},
    {"sSpeedButton56_A", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton54_modif1", TextKind::Hint, "Modifier les paramètres de la droite ou courbe sélectionnée", 0},
    {"sSpeedButton43_restor", TextKind::Hint, "Restaurer les paramètres précédents", 0},
    {"sSpeedButton56_A", TextKind::Hint, "Annule la dernière modification puis sortie", 0},
    {"sSpeedButton55_S", TextKind::Hint, "Sortie de l'outil de retouche", 0},
    {"sCheckBox19", TextKind::Hint, "Appliquer la modification de façon symétrique", 0},
    // Drawing tab, global modification sPanel59
    {"sSpeedButton55", TextKind::Hint, "Modifier les mesures et proportions de la pièce en cours", 0},
    // Drawing tab, height and width modification panel sPanel8
    {"sLabel5", TextKind::Caption, "Modification Hauteur / Largeur", 0},
    {"Label119", TextKind::Caption, "Longueur actuelle :", 0},
    {"Label118", TextKind::Caption, "Nouvelle longueur :", 0},
    {"sSpeedButton68002", TextKind::Caption, "Modifier", 0},
    {"sSpeedButton58002", TextKind::Caption, "Restaurer", 0},
    {"sGroupBox8", TextKind::Caption, "Droite et sens de la modification", 0},
    {"sLabel6", TextKind::Caption, "DROITE VERTICALE", 0},
    {"sRadioButton14", TextKind::Caption, "Verticale", 0},
    {"sCheckBox7", TextKind::Caption, "Décale les autres mesures vers le bas", 0},
    {"sLabel8", TextKind::Caption, "DROITE HORIZONTALE", 0},
    {"sRadioButton17", TextKind::Caption, "Horizontale", 0},
    {"sCheckBox8", TextKind::Caption, "Décale les autres mesures vers la droite", 0},
    {"sSpeedButton800002", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton68002", TextKind::Hint, "Appliquer la modification sur la mesure sélectionnée (P1, P2)", 0},
    {"sSpeedButton58002", TextKind::Hint, "Restaurer les paramètres précédents", 0},
    {"sSpeedButton800002", TextKind::Hint, "Annule la dernière modification puis sortie", 0},
    {"sSpeedButton79002", TextKind::Hint, "Sortie de l'outil de modification des paramètres", 0},
    // Measurement tab, measurement-file bar sPanel10
    {"sLabel9", TextKind::Caption, "Fichier mesure :", 0},
    {"sSpeedButton580001", TextKind::Caption, "Appliquer cet écart sur toutes les tailles", 0},
    {"sCheckBox12", TextKind::Caption, "Pour la taille>", 0},
    {"sLabel14", TextKind::Caption, "Mesure :", 0},
    {"sSpeedButton68", TextKind::Caption, "Appliquer", 0},
    {"SpeedButton6", TextKind::Hint, "Créer un nouveau tableau de mesure", 0},
    {"sSpeedButton35", TextKind::Hint, "Ajouter cette nouvelle mesure au fichier mesure en cours", 0},
    {"sSpeedButton38", TextKind::Hint, "Supprimer la mesure en cours", 0},
    {"sSpeedButton36", TextKind::Hint, "Enregistrer le fichier de mesure en cours", 0},
    {"sSpeedButton37", TextKind::Hint, "Ouvrir un fichier de mesure", 0},
    {"sSpeedButton46", TextKind::Hint, "Ouvrir un fichier de mesure au format Excel", 0},
    {"sSpeedButton580001", TextKind::Hint, "Appliquer cet écart sur toutes les tailles", 0},
    {"sSpeedButton68", TextKind::Hint, "Appliquer la modification", 0},
    // Measurement tab, pages sPageControl3
    {"sTabSheet6", TextKind::Caption, "Les mesures", 0},
    {"sTabSheet7", TextKind::Caption, "Fichier mesure", 0},
    {"Label122", TextKind::Caption, "Mesures du fichier en cours", 0},
    {"ListView1", TextKind::Hint, "Liste des fichiers de mesure", 0},
    {"Mesure_enregistrer", TextKind::Hint, "Enregistrer les mesures", 0},
    // Measurement tab, table-creation panel sPanel37
    {"Label128", TextKind::Caption, "Création de tableau de mesure", 0},
    {"sGroupBox10", TextKind::Caption, "Type de talven", 0},
    {"sRadioButton12", TextKind::Caption, "Femme (168)", 0},
    {"sRadioButton13", TextKind::Caption, "Fillette (10 à 16 ans)", 0},
    {"sRadioButton15", TextKind::Caption, "Homme", 0},
    {"sRadioButton16", TextKind::Caption, "Garçon (10 à 16 ans)", 0},
    {"sRadioButton18", TextKind::Caption, "Vide", 0},
    {"sSpeedButton5800", TextKind::Caption, "Créer", 0},
    {"sSpeedButton6800", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton5800", TextKind::Hint, "Créer le tableau de mesure", 0},
    {"sSpeedButton6800", TextKind::Hint, "Annuler la création", 0},
    // Measurement tab, measure detail sPanel36
    {"Label11", TextKind::Caption, "Nom de la mesure", 0},
    {"Label94", TextKind::Caption, "Taille de base", 0},
    {"Label12", TextKind::Caption, "Valeurs par taille (cm)", 0},
    {"Label14", TextKind::Caption, "Taille 34", 0},
    {"Label15", TextKind::Caption, "Taille 36", 0},
    {"Label16", TextKind::Caption, "Taille 38", 0},
    {"Label62", TextKind::Caption, "Taille 40", 0},
    {"Label63", TextKind::Caption, "Taille 42", 0},
    {"Label64", TextKind::Caption, "Taille 44", 0},
    {"Label65", TextKind::Caption, "Taille 46", 0},
    {"Label95", TextKind::Caption, "Taille 48", 0},
    {"Label96", TextKind::Caption, "Taille 50", 0},
    {"Label97", TextKind::Caption, "Taille 52", 0},
    {"sSpeedButton42", TextKind::Hint, "Modifier l'enregistrement en cours", 0},
    // Cutting-plan tab, print bar sPanel15
    {"sSpeedButton20", TextKind::Caption, "Paramètre", 0},
    {"sLabel4", TextKind::Caption, "(+, -, /, *)", 0},
    {"sSpeedButton49", TextKind::Hint, "Recadrer au contour du tracé", 0},
    {"sTrackBar2", TextKind::Hint, "Zoom du plan de coupe", 0},
    {"sSpeedButton20", TextKind::Hint, "Sélection format papier A4, A3, feuille et qualité DPI", 0},
    {"sSpeedButton60", TextKind::Hint, "Format d'impression", 0},
    // Cutting-plan tab, name and measure panel sPanel18
    {"sLabel27", TextKind::Caption, "Nom et mesure", 0},
    {"Label60", TextKind::Caption, "Fichier :", 0},
    {"Label57", TextKind::Caption, "Nom :", 0},
    {"Label50", TextKind::Caption, "Droite :", 0},
    {"Label51", TextKind::Caption, "Longueur :", 0},
    {"Label52", TextKind::Caption, "Angle :", 0},
    {"sGroupBox1", TextKind::Caption, "Sans", 0},
    {"sRadioButton1", TextKind::Caption, "Avec droite suivante", 0},
    {"sRadioButton2", TextKind::Caption, "Avec droite précédente", 0},
    {"sCheckBox3", TextKind::Caption, "Correction du point suivant pour liaison", 0},
    {"sSpeedButton59", TextKind::Caption, "Appliquer", 0},
    {"sSpeedButton465", TextKind::Caption, "Restaurer", 0},
    {"sSpeedButton62", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton04600", TextKind::Caption, "Ajouter le plan de coupe en cours", 0},
    {"sSpeedButton61", TextKind::Caption, "Ok", 0},
    {"sSpeedButton59", TextKind::Hint, "Modifier les paramètres de la droite ou courbe sélectionnée", 0},
    {"sSpeedButton465", TextKind::Hint, "Restaurer les paramètres précédents", 0},
    {"sSpeedButton62", TextKind::Hint, "Annule la dernière modification puis sortie", 0},
    {"sSpeedButton61", TextKind::Hint, "OK et sortie", 0},
    {"sSpeedButton04600", TextKind::Hint, "Ajouter le plan de coupe en cours (Longueur et Nom) dans son tableau de mesure.", 0},
    {"sSpeedButton31_construire", TextKind::Hint, "Reconstruire le tableau de mesure selon les isolations créées", 0},
    {"SpeedButton1802", TextKind::Hint, "Rafraîchir la liste des noms selon le fichier de mesure", 0},
    {"SpeedButton26", TextKind::Hint, "Rafraîchir la longueur de chaque droite et courbe du plan de coupe en cours", 0},
    {"SpeedButton27_all", TextKind::Hint, "Rafraîchir la longueur de chaque droite et courbe de tous les plans de coupe", 0},
    // Cutting-plan tab, margins sPanel22
    {"sLabel38", TextKind::Caption, "Marges", 0},
    {"sTabSheet10", TextKind::Caption, "Marge", 0},
    {"sTabSheet11", TextKind::Caption, "Ourlet", 0},
    {"sCheckBox2", TextKind::Caption, "Marge sur tout le contour", 0},
    {"sLabel34", TextKind::Caption, "Départ (P0)", 0},
    {"sLabel36", TextKind::Caption, "Fin (P1)", 0},
    {"sSpeedButton73", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton75", TextKind::Caption, "Test marge", 0},
    {"sSpeedButton71", TextKind::Hint, "Appliquer la marge", 0},
    {"sSpeedButton73", TextKind::Hint, "Annuler la marge", 0},
    {"sSpeedButton75", TextKind::Hint, "Tester la marge sur la pièce", 0},
    // Cutting-plan tab, cutting-plan panel sPanel16
    {"sLabel23", TextKind::Caption, "Plan de coupe", 0},
    {"sLabel24", TextKind::Caption, "Isolation", 0},
    {"sLabel73", TextKind::Caption, "Pièces", 0},
    {"sLabel22", TextKind::Caption, "Vue :", 0},
    {"sLabel26", TextKind::Caption, "Plans de coupe", 0},
    {"sLabel128", TextKind::Caption, "Historique plan de coupe", 0},
    {"Label227", TextKind::Caption, "sur 9 vue de (Face)", 0},
    {"Label229", TextKind::Caption, "sur 9 vue de( Derrière)", 0},
    {"Label230", TextKind::Caption, "sur 9 vue de (Profile)", 0},
    {"Label320", TextKind::Caption, "Taille (s)", 0},
    {"Label322", TextKind::Caption, "Taille (s))", 0},
    {"Label324", TextKind::Caption, "Taille (s)", 0},
    {"sSpeedButton47", TextKind::Hint, "Affichage du talven complet avant isolation", 0},
    {"sSpeedButton66", TextKind::Hint, "Accès aux tailles et à leurs historiques", 0},
    {"sSpeedButton52", TextKind::Hint, "Sélection des droites de la pièce à isoler", 0},
    {"sSpeedButton50", TextKind::Hint, "Sélection précédente (N-1)", 0},
    {"sSpeedButton57", TextKind::Hint, "Isoler la pièce (double clic dans la pièce)", 0},
    {"sSpeedButton53", TextKind::Hint, "Reprise du contour avant isolation", 0},
    {"sSpeedButton10", TextKind::Hint, "Rappel de la dernière isolation effectuée", 0},
    {"sSpeedButton046", TextKind::Hint, "Rappel du plan de coupe", 0},
    {"sSpeedButton058", TextKind::Hint, "Sauvegarde complète des plans de coupe et des tailles déjà créées", 0},
    {"sSpeedButton460010", TextKind::Hint, "Parcourir et nommer une ou plusieurs mesures du tracé", 0},
    {"sSpeedButton463", TextKind::Hint, "Modification d'une mesure avec correction proportionnelle sur toutes les autres mesures", 0},
    {"SpeedButton14", TextKind::Hint, "Rappel du plan de coupe existant sur ce projet", 0},
    {"SpeedButton12", TextKind::Hint, "Archivage du plan de coupe", 0},
    {"sButton5_new", TextKind::Hint, "Nouveau plan de coupe", 0},
    {"sButton5_ajouter", TextKind::Hint, "Ajout le plan de coupe en cours à la liste des 10 plans de coupe du projet en cours", 0},
    {"sUpDown6_isolation", TextKind::Hint, "Parcourir les plans de coupe", 0},
    {"sComboBox14", TextKind::Hint, "Plans de coupe du projet en cours", 0},
    // Cutting-plan tab, sizes panel sPanel21
    {"sLabel29", TextKind::Caption, "Tailles", 0},
    {"Label90", TextKind::Caption, "Taille :", 0},
    {"sSpeedButton65", TextKind::Caption, "Créer taille", 0},
    {"sLabel30", TextKind::Caption, " taille(s) créée(s)", 0},
    {"sLabel28", TextKind::Caption, "Tailles créées", 0},
    {"sLabel33", TextKind::Caption, "Correction", 0},
    {"sSpeedButton700", TextKind::Hint, "Retour à la pièce de talven (taille de base)", 0},
    {"sSpeedButton652", TextKind::Hint, "Supprimer la taille sélectionnée", 0},
    {"sListBox1", TextKind::Hint, "Liste des tailles", 0},
    {"sSpeedButton0582", TextKind::Hint, "Sauvegarde des tailles créées", 0},
    {"CheckListBox6", TextKind::Hint, "Double cliquer sur la taille pour l'afficher", 0},
    {"sSpeedButton04620", TextKind::Hint, "Modification des écarts de mesure entre tailles", 0},
    {"sSpeedButton06800", TextKind::Hint, "Ajouter une marge sur la taille en cours", 0},
    {"sSpeedButton46002", TextKind::Hint, "Retrait de la marge de la pièce de talven", 0},
    {"SpeedButton15", TextKind::Hint, "Archivage du plan de coupe", 0},
    {"SpeedButton2", TextKind::Hint, "Afficher ou cacher les tailles créées", 0},
    {"sSpeedButton31_correction", TextKind::Hint, "Correction des liaisons angulaires pour les tailles ajoutées à la taille de base", 0},
    // Cutting-plan tab, size deviation panel sPanel27
    {"sLabel32", TextKind::Caption, "Modification des écarts sur taille", 0},
    {"Label108", TextKind::Caption, "Droite :", 0},
    {"Label105", TextKind::Caption, "Nom :", 0},
    {"Label99", TextKind::Caption, "Taille", 0},
    {"Label101", TextKind::Caption, "Ecart (cm)", 0},
    {"sSpeedButton63", TextKind::Caption, "Appliquer", 0},
    {"sSpeedButton58001", TextKind::Caption, "Restaurer", 0},
    {"sSpeedButton46001", TextKind::Caption, "Modifier le fichier de mesure source", 0},
    {"sSpeedButton67", TextKind::Caption, "Annuler", 0},
    {"sUpDown2", TextKind::Hint, "Parcourir les droites", 0},
    {"sSpeedButton63", TextKind::Hint, "Modifier les paramètres de la droite ou courbe sélectionnée", 0},
    {"sSpeedButton58001", TextKind::Hint, "Restaurer les paramètres précédents", 0},
    {"sSpeedButton46001", TextKind::Hint, "Reporter les écarts dans le fichier de mesure source", 0},
    {"sSpeedButton67", TextKind::Hint, "Annule la dernière modification puis sortie", 0},
    {"sSpeedButton64", TextKind::Hint, "Sortie de l'outil de modification des paramètres", 0},
    // Cutting-plan tab, angular link panel sPanel57
    {"sLabel25", TextKind::Caption, "Correction liaison angulaire", 0},
    {"Label189", TextKind::Caption, "Sur :", 0},
    {"Label181", TextKind::Caption, "Parcourir liaison :", 0},
    {"sGroupBox20", TextKind::Caption, "Appliquer sur", 0},
    {"sRadioButton38", TextKind::Caption, "La taille", 0},
    {"sRadioButton41", TextKind::Caption, "Sa marge", 0},
    {"sCheckBox17_avec", TextKind::Caption, "Avec liaison", 0},
    {"sCheckBox18_sans", TextKind::Caption, "Sans liaison", 0},
    {"sGroupBox19", TextKind::Caption, "Appliquer sur toutes les marges", 0},
    {"sRadioButton36", TextKind::Caption, "Oui", 0},
    {"sSpeedButton54_annuler", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton55_sortie", TextKind::Caption, "Ok", 0},
    {"sRadioButton30_inversion", TextKind::Caption, "Inversion (Pn+1)", 0},
    {"sRadioButton31_inversion", TextKind::Caption, "Inversion (Pn)", 0},
    {"sSpeedButton54_annuler", TextKind::Hint, "Annule la dernière modification puis sortie", 0},
    {"sSpeedButton55_sortie", TextKind::Hint, "Sortie de l'outil de modification des paramètres", 0},
    {"sCheckBox17_avec", TextKind::Hint, "Liaison angulaire avec la droite suivante", 0},
    {"sCheckBox18_sans", TextKind::Hint, "Pas de liaison angulaire", 0},
    {"sRadioButton36", TextKind::Hint, "Appliquer la correction sur toutes les marges", 0},
    {"sRadioButton37", TextKind::Hint, "Appliquer la correction sur la marge en cours seulement", 0},
    {"sRadioButton30_inversion", TextKind::Hint, "Inverser la liaison sur le point suivant", 0},
    {"sRadioButton31_inversion", TextKind::Hint, "Inverser la liaison sur le point en cours", 0},
    // Settings tab, settings sPanel31
    {"sLabel54", TextKind::Caption, "Impression", 0},
    {"sGroupBox3", TextKind::Caption, "Format papier", 0},
    {"sLabel55", TextKind::Caption, "Marge gauche", 0},
    {"sLabel56", TextKind::Caption, "Marge haute", 0},
    {"sLabel57", TextKind::Caption, "Chevauchement", 0},
    {"sGroupBox4", TextKind::Caption, "Sélection feuille", 0},
    {"sLabel64", TextKind::Caption, "Qualité", 0},
    {"sGroupBox5", TextKind::Caption, "DPI", 0},
    {"parametre", TextKind::Caption, "Paramètre par défaut", 0},
    {"sCheckBox9", TextKind::Caption, "Correction horizontale et verticale à +/- 30 Pixels", 0},
    {"RadioButton1", TextKind::Caption, "Projet avec accès tracé de base", 0},
    {"RadioButton2", TextKind::Caption, "Projet sans tracé de base", 0},
    {"sLabel118", TextKind::Caption, "Calibrage de l'écran", 0},
    {"sLabel119", TextKind::Caption, "Pixels par cm", 0},
    {"sLabel154", TextKind::Caption, "Type de projet", 0},
    {"sCheckBox9", TextKind::Hint, "Trace une horizontale ou une verticale les droites tracées légèrement obliques à + / - 20 pixels", 0},
    {"RadioButton1", TextKind::Hint, "Projet permettant l'accès au 12 tracés de base (Chemisier, Robe, Jupe, Manteau) avec ou sans buste", 0},
    {"RadioButton2", TextKind::Hint, "Projet de dessin à plat sans buste ni tracé de base", 0},
    // Settings tab, tutorial links sPanel68
    {"sLabel58", TextKind::Caption, "Tutoriels", 0},
    {"sWebLabel15", TextKind::Caption, "Les outils de dessin", 0},
    {"sWebLabel16", TextKind::Caption, "Créer un nouveau projet", 0},
    {"sWebLabel32", TextKind::Caption, "Le tableau de mesure", 0},
    {"sWebLabel20", TextKind::Caption, "L'outil de création des Taille (34...52", 0},
    {"sLabel59", TextKind::Caption, "Tutoriel (Youtube)", 0},
    {"sWebLabel26", TextKind::Caption, "Présentation de TALVEN v3", 0},
    {"sWebLabel27", TextKind::Caption, "Dessiner un tracé à plat", 0},
    {"sWebLabel35", TextKind::Caption, "Règle de base pour bien démarrer dans Talven v3", 0},
    {"sWebLabel36", TextKind::Caption, "Le moulage sur le buste", 0},
    {"sWebLabel33", TextKind::Caption, "Les tracés de base", 0},
    {"sWebLabel31", TextKind::Caption, "Le plan de coupe", 0},
    {"sWebLabel29", TextKind::Caption, "L'isolation des pièces", 0},
    {"sWebLabel30", TextKind::Caption, "Les marges de couture", 0},
    {"sWebLabel28", TextKind::Caption, "L'impression du tracé", 0},
    {"sWebLabel34", TextKind::Caption, "Les éléments (col, poche, ceinture)", 0},
    {"sWebLabel37", TextKind::Caption, "Les classeurs et projets", 0},
    {"sWebLabel38", TextKind::Caption, "Modifier les mesures d'un tracé", 0},
    {"sWebLabel39", TextKind::Caption, "Rappel d'un dessin de talven échelle 1/3 sur format A4, tracer contour (partie 1)", 0},
    {"sWebLabel41", TextKind::Caption, "Rappel d'un dessin de talven (partie 2)", 0},
    {"sWebLabel42", TextKind::Caption, "Le pantalon", 0},
    {"sWebLabel1", TextKind::Caption, "Site de VARDELIS", 0},
    // Settings tab, installation and getting-started sPanel69
    {"sLabel60", TextKind::Caption, "Installation", 0},
    {"sLabel61", TextKind::Caption, "Sur PC ( Windows... 10)", 0},
    {"sLabel62", TextKind::Caption, "Sur MAC (Windows 7).", 0},
    {"sLabel63", TextKind::Caption, "Mémoire vive (RAM) 16 GB.. , espace disque > 10 GB ", 0},
    {"Label123", TextKind::Caption, "Règle de base pour bien démarrer dans Talven v3", 0},
    {"sRichEdit1", TextKind::Caption,
     "Bien démarrer dans Talven v3\n"
     "1) Choisir la taille de base du nouveau projet\n"
     "La taille de base se choisit à la création du projet, de 34 à 52, dans la liste des tailles.\n"
     "Prenez de préférence une taille standard, par exemple 40 ou 42 :\n"
     "les autres tailles seront créées plus tard à partir de celle-ci, au plan de coupe.\n"
     "\n"
     "2) Trois méthodes pour dessiner un talven\n"
     "Méthode 1 : le dessin à plat.\n"
     "Dessinez directement sur la page avec les outils de dessin (point par point,\n"
     "droite à une distance et un angle, rectangles, courbes, bissectrices...).\n"
     "Chaque droite peut ensuite être nommée, mesurée et modifiée à tout moment du tracé.\n"
     "\n"
     "Méthode 2 : un dessin au format A4 importé comme calque.\n"
     "Importez le dessin scanné (échelle 1/3 sur format A4) comme calque sous la page de dessin,\n"
     "puis redessinez-le droite par droite par-dessus le calque avec les outils de dessin.\n"
     "Redimensionnez ensuite le tracé obtenu à la taille réelle du vêtement\n"
     "avec l'outil de modification des hauteurs et largeurs (droites verticales et horizontales).\n"
     "\n"
     "Méthode 3 : un buste standard ou personnel.\n"
     "Choisissez un buste de face, de derrière ou de profil,\n"
     "puis un des tracés de base : Chemisier, Robe, Jupe ou Manteau.\n"
     "Modifiez les mesures du tracé de base (aisance, longueurs, largeurs) selon le modèle voulu,\n"
     "puis développez le tracé par moulage sur le buste (vue de face, de derrière et de profil).\n"
     "Le moulage peut être corrigé sur chaque vue avant d'être validé.\n"
     "\n"
     "3) Le devant et le dos dans un même projet\n"
     "Vous pouvez dessiner le devant et le dos dans le même projet :\n"
     "sauvegardez alors le projet sous deux noms différents,\n"
     "un pour le devant et un pour le dos,\n"
     "afin de travailler chaque pièce séparément et de garder le projet lisible.\n"
     "\n"
     "4) Dessiner d'abord les cadres\n"
     "Commencez toujours par les cadres du vêtement\n"
     "(hauteur totale, largeur de poitrine, de taille et de bassin) :\n"
     "les droites et courbes du modèle viennent ensuite s'y appuyer, ce qui facilite les corrections.\n"
     "\n"
     "5) Faire des mémos régulièrement\n"
     "Faites régulièrement un mémo du tracé en cours :\n"
     "chaque mémo peut être rappelé si une modification ne convient pas, sans perdre le travail déjà fait.\n"
     "\n"
     "6) Utiliser un fichier de mesure\n"
     "Pendant le dessin, ouvrez un fichier de mesure (tableau de mesure)\n"
     "pour reporter les longueurs exactes sur chaque droite du tracé et nommer les mesures du tracé.\n"
     "\n"
     "7) Le processus complet d'un talven et de ses tailles\n"
     "a) Créer ou choisir le classeur qui rangera le projet (un classeur par collection de modèles).\n"
     "b) Créer le projet avec sa taille de base.\n"
     "c) Dessiner le talven (une des trois méthodes ci-dessus).\n"
     "d) Un seul plan de coupe par projet :\n"
     "   nommer les droites et les mesures du plan de coupe avant d'extraire les pièces.\n"
     "e) Extraire le plan de coupe : isoler chaque pièce du tracé\n"
     "   par un double clic à l'intérieur de la pièce.\n"
     "f) Créer les tailles à partir de la taille de base,\n"
     "   et corriger les écarts de mesure entre les tailles si le tableau de mesure l'exige.\n"
     "g) Ajouter les marges de couture sur chaque pièce et chaque taille,\n"
     "   puis corriger les liaisons angulaires des marges.\n"
     "h) Imprimer le plan de coupe sur format A4 ou A3,\n"
     "   les feuilles se raccordent par leurs repères ; vérifiez l'échelle avant de découper.\n"
     "8) Sauvegarde\n"
     "Sauvegardez le projet à chaque étape importante :\n"
     "le projet et son plan de coupe sont enregistrés dans le classeur de l'année en cours.\n"
     "Les anciennes versions du projet restent accessibles\n"
     "par le menu \"Projet en cours\".\n"
     "9) Aide\n"
     "Les tutoriels vidéo de la page \"Paramètre et Information\"\n"
     "présentent chaque étape en détail, de la création du projet jusqu'à l'impression.\n"
     "Le site de VARDELIS propose aussi des exemples à télécharger.\n"
     "\n"
     "Un projet est composé de deux fichiers :\n"
     "Projet xxxx.kvr     (fichier projet) \n"
     "Projet xxx.dec      (fichier contenant le plan de coupe et les tailles créées) ", 0},
    // Floating element panel sPanel20
    {"sLabel98", TextKind::Caption, "Eléments", 0},
    {"sCheckBox16_echo", TextKind::Caption, "Afficher", 0},
    {"sSpeedButton31_enregistrer", TextKind::Caption, "Enregistrer", 0},
    {"sSpeedButton27_modifier", TextKind::Caption, "M", 0},
    {"sSpeedButton101_syncro", TextKind::Caption, "Sym", 0},
    {"sSpeedButton98", TextKind::Caption, "Ajouter", 0},
    {"sSpeedButton31_annuler", TextKind::Caption, "Tout retirer", 0},
    {"sSpeedButton104", TextKind::Caption, "Ok", 0},
    {"sLabel110", TextKind::Caption, "Type :", 0},
    {"sSpeedButton27_sauve", TextKind::Caption, "S", 0},
    {"sLabel129", TextKind::Caption, "Vue :", 0},
    {"sLabel99", TextKind::Caption, "Type de tracé :", 0},
    {"sLabel123", TextKind::Caption, "Nom :", 0},
    {"sLabel145", TextKind::Caption, "Elément(s) sur projet en cours", 0},
    {"sLabel155", TextKind::Caption, "Banque", 0},
    {"sSpeedButton108", TextKind::Caption, "Importer v2 -> v3", 0},
    {"sLabel156", TextKind::Caption, "Fichier :", 0},
    {"sComboBox14_type_element", TextKind::Hint, "Type d'élément", 0},
    {"sCheckBox16_echo", TextKind::Hint, "Afficher l'élément sur le tracé", 0},
    {"sSpeedButton103_debut_element", TextKind::Hint, "Nouvel élément", 0},
    {"sSpeedButton31_enregistrer", TextKind::Hint, "Enregistrer l'élément dans la banque", 0},
    {"sSpeedButton27_modifier", TextKind::Hint, "Modifier l'élément sélectionné", 0},
    {"sSpeedButton101_syncro", TextKind::Hint, "Élément symétrique", 0},
    {"sSpeedButton98", TextKind::Hint, "Ajouter l'élément au projet en cours", 0},
    {"sSpeedButton31_annuler", TextKind::Hint, "Retirer tous les éléments du projet", 0},
    {"sSpeedButton104", TextKind::Hint, "Valider et fermer la fenêtre", 0},
    {"sSpeedButton27_sauve", TextKind::Hint, "Sauvegarder les éléments du projet", 0},
    {"sSpeedButton25_sup", TextKind::Hint, "Supprimer l'élément sélectionné", 0},
    {"sSpeedButton24_dep", TextKind::Hint, "Déplacement des droites sélectionnées", 0},
    {"sUpDown13", TextKind::Hint, "Parcourir les éléments du projet", 0},
    {"sSpeedButton108", TextKind::Hint, "Importer la banque d'éléments affichée, de la v2 vers la v3 de TALVEN", 0},
    // Floating bust measures panel sPanel39
    {"sRadioButton27", TextKind::Caption, "buste de face", 0},
    {"sRadioButton29", TextKind::Caption, "buste de derrière", 0},
    {"sRadioButton28", TextKind::Caption, "buste de Profil", 0},
    {"sLabel76", TextKind::Caption, "Mesures du buste", 0},
    {"sSpeedButton93_mesure_origine", TextKind::Caption, "Mesures de base", 0},
    {"Label126", TextKind::Caption, "Tour de poitrine", 0},
    {"Label131", TextKind::Caption, "Tour de taille", 0},
    {"Label134", TextKind::Caption, "Tour de bassin", 0},
    {"Label136", TextKind::Caption, "Longueur taille devant", 0},
    {"Label138", TextKind::Caption, "Longueur taille dos", 0},
    {"Label150", TextKind::Caption, "Carrure devant", 0},
    {"Label152", TextKind::Caption, "Carrure dos", 0},
    {"Label140", TextKind::Caption, "Longueur d'épaule", 0},
    {"Label142", TextKind::Caption, "Tour d'encolure", 0},
    {"Label144", TextKind::Caption, "Hauteur de poitrine", 0},
    {"Label146", TextKind::Caption, "Écart de poitrine", 0},
    {"Label148", TextKind::Caption, "Tour de taille bassin", 0},
    {"Label129", TextKind::Caption, "Mesures", 0},
    {"sLabel78", TextKind::Caption, "Bras", 0},
    {"sCheckBox14", TextKind::Caption, "Avec bras", 0},
    {"sSpeedButton1_memo", TextKind::Caption, "Mémo", 0},
    {"sCheckBox15", TextKind::Caption, "Correction automatique du talven de base", 0},
    {"sLabel77", TextKind::Caption, "Mémoires", 0},
    {"sSpeedButton58", TextKind::Caption, "Valider les mesures", 0},
    {"sSpeedButton79", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton80", TextKind::Caption, "Fermer", 0},
    {"sLabel79", TextKind::Caption, "Jambe", 0},
    {"Label240", TextKind::Caption, "Longueur de bras", 0},
    {"Label247", TextKind::Caption, "Tour de bras", 0},
    {"Label251", TextKind::Caption, "Tour de poignet", 0},
    {"Label269_bassin", TextKind::Caption, "Hauteur bassin", 0},
    {"Label249_montant", TextKind::Caption, "Hauteur du montant", 0},
    {"Label245", TextKind::Caption, "Longueur de jambe", 0},
    {"Label243", TextKind::Caption, "Tour de cuisse", 0},
    {"sCheckBox22", TextKind::Caption, "Avec jambe", 0},
    {"Label155", TextKind::Hint, "Mesure du buste en cm", 0},
    {"sLabel70", TextKind::Hint, "Taille du buste", 0},
    {"sLabel75", TextKind::Hint, "Vue du buste", 0},
    {"sSpeedButton93_mesure_origine", TextKind::Hint, "Revenir aux mesures de base du buste", 0},
    {"sSpeedButton1_memo", TextKind::Hint, "Mémoriser les mesures du buste", 0},
    {"sSpeedButton820", TextKind::Hint, "Supprimer la mesure en cours", 0},
    {"SpeedButton20", TextKind::Hint, "Mise à jour des mesures selon le tracé", 0},
    {"SpeedButton25_memo", TextKind::Hint, "Sauvegarder la modification des mesures sur cette taille", 0},
    {"sSpeedButton58", TextKind::Hint, "Valider les mesures du buste", 0},
    {"sSpeedButton79", TextKind::Hint, "Annuler les modifications", 0},
    {"sSpeedButton80", TextKind::Hint, "Fermer la fenêtre", 0},
    // Floating base-pattern measures panel sPanel41
    {"sLabel84", TextKind::Caption, "Mesures du tracé de base", 0},
    {"Label156", TextKind::Caption, "Tour de poitrine", 0},
    {"Label158", TextKind::Caption, "Tour de taille", 0},
    {"Label315", TextKind::Caption, "Tour de bassin", 0},
    {"Label160", TextKind::Caption, "Longueur taille devant", 0},
    {"Label191", TextKind::Caption, "Contour sous bras", 0},
    {"Label162", TextKind::Caption, "Longueur taille dos", 0},
    {"Label173", TextKind::Caption, "Carrure devant", 0},
    {"Label170", TextKind::Caption, "Carrure dos", 0},
    {"tour_taille_tracer11", TextKind::Caption, "Tour de taille du tracé", 0},
    {"Label164", TextKind::Caption, "Longueur d'épaule", 0},
    {"sCheckBox16", TextKind::Caption, "Synchroniser", 0},
    {"sSpeedButton83_modif_face_derriere", TextKind::Caption, "Appliquer", 0},
    {"sSpeedButton96", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton89", TextKind::Caption, "Ok", 0},
    {"sLabel86", TextKind::Caption, "Modification des mesures du tracé", 0},
    {"sLabel88", TextKind::Caption, "Aisance", 0},
    {"Label202", TextKind::Caption, "Tour d'encolure", 0},
    {"Label154", TextKind::Caption, "Hauteur de poitrine", 0},
    {"Label205", TextKind::Caption, "Écart de poitrine", 0},
    {"Label182", TextKind::Caption, "Longueur de jupe", 0},
    {"Label199", TextKind::Caption, "Longueur de robe", 0},
    {"Label306", TextKind::Caption, "Longueur de manteau", 0},
    {"Label301", TextKind::Caption, "Longueur de manche", 0},
    {"Label298", TextKind::Caption, "Tour de bras", 0},
    {"Label299", TextKind::Caption, "Tour de poignet", 0},
    {"Label300", TextKind::Caption, "Hauteur de coude", 0},
    {"Label302", TextKind::Caption, "Hauteur de tête de manche", 0},
    {"Label303", TextKind::Caption, "Largeur de manche", 0},
    {"Label304", TextKind::Caption, "Pince de taille", 0},
    {"Label305", TextKind::Caption, "Pince de poitrine", 0},
    {"Label318", TextKind::Caption, "Hauteur de hanche", 0},
    {"Label191_hauteur_cole_avant", TextKind::Caption, "Hauteur du col devant", 0},
    {"Label171", TextKind::Caption, "Échancrure", 0},
    {"sRadioButton30", TextKind::Caption, "Devant", 0},
    {"sRadioButton32", TextKind::Caption, "Derrière", 0},
    {"sCheckBox16", TextKind::Hint, "Synchroniser les modifications du tracé sur les autres vues", 0},
    {"sSpeedButton83_modif_face_derriere", TextKind::Hint, "Effectuer la modification des mesures sur le tracé", 0},
    {"sSpeedButton96", TextKind::Hint, "annuler et fermer cette fenêtre", 0},
    {"sSpeedButton89", TextKind::Hint, "Appliquer les modification et fermer cette fenêtre", 0},
    {"Label171", TextKind::Hint, "Hauteur d'échancrure du col", 0},
    {"sLabel95", TextKind::Hint, "Aisance appliquée au tracé de base", 0},
    {"sRadioButton30", TextKind::Hint, "Hauteur d'échancrure appliquée sur le col de devant", 0},
    // Floating moulding panel sPanel45
    {"sSpeedButton85_sortie", TextKind::Caption, "Appliquer et fermer", 0},
    {"sSpeedButton85_annuler", TextKind::Caption, "Annuler", 0},
    {"sSpeedButton85_correction_complete", TextKind::Hint, "Correction du moulage", 0},
    {"Label172", TextKind::Hint, "Projection du moulage", 0},
    {"sCheckBox17_derriere", TextKind::Hint, "Projection de derrière", 0},
    {"sCheckBox16_face", TextKind::Hint, "Projection de face", 0},
    {"sCheckBox18_profile", TextKind::Hint, "Projection de profil", 0},
    {"sLabel91", TextKind::Hint, "Accès au buste", 0},
    {"sComboBox13_selection_buste", TextKind::Hint, "Sélectionner une projection", 0},
    {"sSpeedButton85_sortie", TextKind::Hint, "Appliquer et fermer la fenêtre", 0},
    {"sSpeedButton85_annuler", TextKind::Hint, "Annuler et fermer la fenêtre", 0},
    // Floating trousers panel sPanel62
    {"sLabel148", TextKind::Caption, "Pantalon", 0},
    {"sCheckBox23", TextKind::Caption, "Courbe", 0},
    {"Label287", TextKind::Caption, "Vue active", 0},
    {"sLabel151", TextKind::Caption, "Les largeurs en cm", 0},
    {"sLabel153", TextKind::Caption, "Les longueurs en cm", 0},
    {"sLabel152", TextKind::Caption, "Les hauteurs en cm (vue de face et de derrière)", 0},
    {"sSpeedButton56_modif_pantalon", TextKind::Caption, "Appliquer", 0},
    {"sSpeedButton94_modifier", TextKind::Caption, "Valider et sortie", 0},
    {"sSpeedButton101", TextKind::Caption, "Annuler", 0},
    {"Label267", TextKind::Caption, "Tour de taille", 0},
    {"Label268", TextKind::Caption, "Tour de bassin", 0},
    {"Label270", TextKind::Caption, "Hauteur du montant", 0},
    {"Label273", TextKind::Caption, "Longueur de jambe", 0},
    {"sSpeedButton56_modif_pantalon", TextKind::Hint, "Appliquer les mesures au pantalon", 0},
    {"sSpeedButton56_old", TextKind::Hint, "Revenir aux mesures précédentes", 0},
    {"SpeedButton21_reset", TextKind::Hint, "Restitution complète des mesures selon le tracé de base du pantalon", 0},
    {"sSpeedButton94_modifier", TextKind::Hint, "Valider les mesures et fermer la fenêtre", 0},
    {"sSpeedButton101", TextKind::Hint, "Annuler et fermer la fenêtre", 0},
    // Lists refilled
    {"sComboBox13_selection_type", TextKind::Refill,
     "Chemisier cintré\n"
     "Robe courte\n"
     "Jupe courte\n"
     "Manteau court\n"
     "Pantalon long\n"
     "T-shirts cintré\n"
     "Chemisier droit\n"
     "Pantalon court\n"
     "Manteau long\n"
     "T-shirts droit\n"
     "Robe longue\n"
     "Robe cintré\n"
     "Autres", 0},
    {"sComboBox14_type_tracer", TextKind::Refill,
     "Chemisier cintré\n"
     "Robe courte\n"
     "Jupe courte\n"
     "Manteau court\n"
     "Pantalon long\n"
     "T-shirts cintré\n"
     "Chemisier droit\n"
     "Pantalon court\n"
     "Manteau long\n"
     "T-shirts droit\n"
     "Robe longue\n"
     "Robe cintré", 0},
    {"sComboBox17_filtre", TextKind::Refill,
     "Chemisier cintré\n"
     "Robe courte\n"
     "Jupe courte\n"
     "Manteau court\n"
     "Pantalon long\n"
     "T-shirts cintré\n"
     "Chemisier droit\n"
     "Pantalon court (Short)\n"
     "Manteau long\n"
     "T-shirts droit\n"
     "Robe longue\n"
     "Robe cintrée\n"
     "Tracé à plat (sans buste)\n"
     "Tous les types de tracé", 13},
    {"sComboBox14_type_element", TextKind::Refill,
     "Col\n"
     "Ceinture\n"
     "Poche\n"
     "Trou pour bouton\n"
     "Autre", 0},
    {"sComboBox16", TextKind::Refill,
     "Face\n"
     "Derrière\n"
     "Profile", 0},
    // Left positions of labels
    {"sLabel28", TextKind::Left, nullptr, 44},
    {"Label101", TextKind::Left, nullptr, 162},
    {"Label30", TextKind::Left, nullptr, 50},
    {"sLabel74", TextKind::Left, nullptr, 32},
    {"sLabel26", TextKind::Left, nullptr, 43},
    {"Label93", TextKind::Left, nullptr, 148},
    {"sLabel128", TextKind::Left, nullptr, 28},
    {"sLabel5", TextKind::Left, nullptr, 64},
    {"sLabel10", TextKind::Left, nullptr, 1234},
    {"sLabel81", TextKind::Left, nullptr, 17},
    {"sLabel93", TextKind::Left, nullptr, 29},
    {"sLabel98", TextKind::Left, nullptr, 48},
    {"sLabel145", TextKind::Left, nullptr, 64},
    {"sLabel155", TextKind::Left, nullptr, 364},
};

}  // namespace

// The array converts to a span that takes its length from the array type, so rows can be added or
// removed without updating a count. Nothing is copied: the span points into kFrenchRows, which has
// static storage, so the view stays valid after the call returns and callers have nothing to free.
// Elements are const, so a caller that wants to change a text must copy the row first. The span
// keeps the order in which the rows are written.
std::span<const TextRow> FrenchTextTable() { return kFrenchRows; }

}  // namespace talven
