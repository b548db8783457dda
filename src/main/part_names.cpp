/*
 * Keeps one fixed table that leads from the name of a part's root to the names of the controls
 * inside it, and hands it out by constant reference. The table is filled on the first call of its
 * single function, and later calls return the same object without splitting the text again. Each
 * entry is written as one run of names parted by spaces and cut into a list while the table is
 * filled. The table is keyed by root only, so finding the part that holds a given control means
 * searching through the lists.
 */
#include "main/part_names.h"

namespace talven {

// The named controls of each part of the main window built on first use, by
// the name of the part's root: a lookup by one of these names builds that
// part and no other. A control added to one of these parts gets its name
// here too; DeferredPartsTest.EachPartListsTheNamesOfItsControls holds the
// lists to what the parts make and prints the names missing.
const QHash<QString, QStringList>& DeferredPartNames() {
  // Adjacent literals are joined before the split, so each line but the last of an entry must end
  // in a space: without it the last name of one line and the first of the next fuse into one. The
  // split cuts at every single space and keeps empty pieces, so a doubled, leading or trailing
  // space adds an empty name. "fermer_pinceau ListBox2 Label226 sSpeedButton56_restauration" has
  // three spaces and gives four names; "sListBox2" has none and gives a list of one. Names must
  // match exactly, case included, and stay within Latin-1. A root is the key of its entry and
  // isn't repeated in its own list.
  static const QHash<QString, QStringList> names = {
      {QStringLiteral("sPanel32"),
       QString::fromLatin1(
           "sLabel69 sSpeedButton820001 sSpeedButton830001 sSpeedButton74 sSpeedButton70 sSpeedButton72 sLabel68 "
           "sSpeedButton680 sRadioButton8 sRadioButton9 sGroupBox12 sCheckBox6 sComboBox6 sCheckBox13 sEdit7 "
           "sSpeedButton580004 sSpeedButton79003 sLabel71 sSpeedButton580"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("MeasureTablePage"),
       QString::fromLatin1(
           "sPanel10 SpeedButton6 sSpeedButton35 sSpeedButton38 sSpeedButton36 sSpeedButton37 sSpeedButton46 "
           "sLabel9 sLabel10 sPageControl3 sTabSheet7 ListView1 SpeedButton17 sTabSheet6 Label122 "
           "Mesure_enregistrer sPanel36 Label94 calcul_mesure Label11 Name_cours Label12 Label14 dimension_344 "
           "Label15 dimension_366 Label16 dimension_388 Label62 dimension_400 Label63 dimension_422 Label64 "
           "dimension_444 Label65 dimension_466 Label95 dimension_488 Label96 dimension_500 Label97 "
           "dimension_522 sSpeedButton42 Memo_calcul_complementaire"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("InformationContent"),
       QString::fromLatin1(
           "sPanel68 sLabel58 sWebLabel15 sWebLabel16 sWebLabel32 sWebLabel20 sLabel59 sWebLabel26 sWebLabel27 "
           "sWebLabel35 sWebLabel36 sWebLabel33 sWebLabel31 sWebLabel29 sWebLabel30 sWebLabel28 sWebLabel34 "
           "sWebLabel37 sWebLabel38 sWebLabel39 sWebLabel41 sWebLabel42 sWebLabel1 sPanel9 sPanel69 sLabel60 "
           "sLabel61 sLabel62 sLabel63 Label123 sRichEdit1"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel44"),
       QString::fromLatin1(
           "sPanel44_titre sPanel44_tour_bras tour_bras11 sPanel44_longueur_bras longueur_bras11 "
           "sPanel44_appliquer sPanel44_fermer sPanel44_restaurer"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel41"),
       QString::fromLatin1(
           "sLabel84 sLabel86 sLabel88 Label307 Label156 tour_de_cou11 tour_de_cou111 Label158 largeur_epaule11 "
           "largeur_epaule111 Label315 largeur_epaule_epaule11 largeur_epaule_epaule111 Label160 "
           "longueur_emmenchure11 longueur_emmenchure111 Label191 contour_sous_bas11 contour_sous_bas111 "
           "Label162 ligne_emmenchure1111 sEdit8 Label173 hauteur_sous_bras11 Label191_hauteur_cole_avant "
           "sEdit12_hauteur_colle Label170 tour_hanche11 tour_hanche111 Label164 hauteur_dos11 hauteur_dos111 "
           "tour_taille_tracer11 tour_taille11 tour_taille111 Label312 Label202 tour_taille1111 tour_taille11111 "
           "Label154 hauteur_jupe11 hauteur_jupe111 Label205 contour_bas11 contour_bas111 Label313 Label182 "
           "tour_bras111 tour_bras1111 Label199 longueur_bras111 longueur_bras1111 Label318 tour_bras11111 "
           "tour_bras111111 sComboBox13 sCheckBox17 sCheckBox16 sRadioButton30 sRadioButton32 "
           "SpeedButton21_restore sLabel95 sLabel_pantalon SpeedButton27_initialise Label314 Label306 "
           "tour_taille_pantalon Label301 tour_hanche_pantalon Label298 sEdit14_contour_cuisse_pantalon Label299 "
           "sEdit19_contour_genous_pantalon Label300 sEdit22_contour_cheville_pantalon Label302 "
           "sEdit16_taille_hanche_pantalon Label303 sEdit14_montant_pantalon Label304 "
           "sEdit18_hauteur_genoux_pantalon Label305 sEdit17_taille_chevile_pantalon Label171 sComboBox17 "
           "sSpeedButton83_modif_face_derriere sSpeedButton96 sSpeedButton89"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel18"),
       QString::fromLatin1(
           "sLabel27 Label60 Label61 sSpeedButton31_construire Label57 sComboBox3 Label98 SpeedButton1802 "
           "Label50 sComboBox1 sUpDown1 sUpDown1_up sUpDown1_down Label51 sEdit2 Label55 SpeedButton26 "
           "SpeedButton27_all Label52 sEdit1 Label56 sGroupBox1 sRadioButton1 sRadioButton2 sCheckBox3 "
           "sSpeedButton59 sSpeedButton465 sSpeedButton04600 sSpeedButton62 sSpeedButton61"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel27"),
       QString::fromLatin1(
           "sLabel32 Label105 sComboBox5 Label117 Label108 sUpDown2 sUpDown2_up sUpDown2_down Label109 Label99 "
           "Label101 Label110 sImage3 sLabel43 Dim_34 sLabel44 Dim_36 sLabel45 Dim_38 sLabel46 Dim_40 sLabel47 "
           "Dim_42 sLabel48 Dim_44 sLabel49 Dim_46 sLabel51 Dim_48 sLabel52 Dim_50 sLabel53 Dim_52 sImage7 "
           "sCheckBox10 sCheckBox11 sSpeedButton63 sSpeedButton58001 sSpeedButton46001 sSpeedButton67 "
           "sSpeedButton64 Label116"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel57"),
       QString::fromLatin1(
           "sLabel25 Label189 Label190 Label181 sUpDown7 sUpDown7_up sUpDown7_down sCheckBox17_avec "
           "sCheckBox18_sans sRadioButton31_inversion sRadioButton30_inversion sGroupBox20 sRadioButton38 "
           "sRadioButton41 sUpDown9 sUpDown9_up sUpDown9_down sButton6 sButton5 sUpDown11 sUpDown11_up "
           "sUpDown11_down sButton8 sButton7 sSpeedButton43_centrer sGroupBox19 sRadioButton36 sRadioButton37 "
           "sSpeedButton54_annuler sSpeedButton55_sortie"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel22"),
       QString::fromLatin1(
           "sPanel24 sLabel38 sPageControl4 sTabSheet10 Mesure_enregistrer_rappel sTabSheet11 sCheckBox2 sEdit10 "
           "sComboBox10 sUpDown10 sUpDown10_up sUpDown10_down sLabel34 sLabel37 sEdit20 sLabel36 sLabel50 "
           "sEdit30 sSpeedButton75 sSpeedButton71 sSpeedButton73"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel37"),
       QString::fromLatin1(
           "Label128 sGroupBox10 sRadioButton12 sRadioButton13 sRadioButton15 sRadioButton16 sRadioButton18 "
           "sSpeedButton5800 sSpeedButton6800"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel45"),
       QString::fromLatin1(
           "ScrollBox6 Bevel38 sImage_copy_buste sImage_copy_tracer sLabel95_point sLabel95_mesure "
           "sLabel95_longeur sPanel53 sPanel52 sSpeedButton85_correction_complete sSpeedButton85_retour_modif "
           "Label172 sLabel91 sLabel89 sCheckBox16_face sCheckBox17_derriere sCheckBox18_profile "
           "sComboBox13_selection_buste sPanel54 sSpeedButton85_sortie sSpeedButton85_annuler sSpeedButton90"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel62"),
       QString::fromLatin1(
           "sLabel148 sScrollBox1 sLabel152 sLabel151 sLabel153 sEdit_MN_MP_NP sEdit_NO_NP_OP sEdit_OP_OP_QP "
           "sEdit_PQ_PP_QP sEdit66_MQ_MP_QP sEdit_AB sEdit_AM sEdit_MB sEdit25_CD sEdit_ND sEditCN sEdit26_EH "
           "sEdit_QH sEdit_EF sEdit14_EG sEdit_IJ sEdit_PJ sEdit_KL sEdit_QL sEdit38_AP_BP sEdit43_AP_MP "
           "sEdit65_MP_BP sEdit14_DeltaX_F sEdit16_deltaY_F sEdit39_CP_DP sEdit44_NP_DP sEdit63_CP_NP "
           "sEdit40_EP_HP sEdit45_OP_HP sEdit51_EP_FP sEdit14_EP_GP sEdit41_IP_JP sEdit46_PP_JP sEdit42_KP_LP "
           "sEdit47_QP_LP sEdit16_taille_hanche_pantalon_1 Label267 sEdit14_montant_pantalon_1 Label268 "
           "sEdit18_hauteur_genoux_pantalon_1 Label270 sEdit17_taille_chevile_pantalon_1 Label273 sEdit_GO "
           "sEdit50_GP_OP sEdit14_DeltaX_D sEdit16_deltaY_D sCheckBox23 sCheckBox24 "
           "sSpeedButton56_modif_pantalon sSpeedButton56_old SpeedButton21_reset sSpeedButton101 "
           "sSpeedButton94_modifier Label287"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel58"),
       QString::fromLatin1(
           "sLabel85 sGroupBox18 sRadioButton30_H sRadioButton32_V sPageControl5 sTabSheet13 sRadioButton31 "
           "sRadioButton40 sTabSheet12 Label216 sCheckBox19 sUpDown8 sUpDown8_up sUpDown8_down Label208 sEdit9 "
           "Label220 Label218 sEdit13 Label210 sEdit11 Label224 sSpeedButton54_modif1 sSpeedButton43_restor "
           "sSpeedButton55_S sSpeedButton56_A"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel33"),
       QString::fromLatin1(
           "sLabel74 Label114 Label115 Label113 sComboBox8 Label102 sComboBox7 sUpDown3 sUpDown3_up "
           "sUpDown3_down Label103 sEdit3 Label111 SpeedButton30 Label104 sEdit4 Label112 sGroupBox6 "
           "sRadioButton3 sRadioButton6 sGroupBox7 sCheckBox5 sRadioButton7 sSpeedButton780001 "
           "sSpeedButton770001 sSpeedButton81 sSpeedButton790001 sSpeedButton800001"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel8"),
       QString::fromLatin1(
           "sLabel5 sGroupBox8 sLabel6 sSpeedButton83_verticale sRadioButton14 sCheckBox7 sLabel8 "
           "sSpeedButton92_horizontale sRadioButton17 sCheckBox8 Label119 sEdit5 Label121 Label118 sEdit6 "
           "Label120 sSpeedButton68002 sSpeedButton58002 sSpeedButton79002 sSpeedButton800002 "
           "SpeedButton21_redimentionne"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel20"),
       QString::fromLatin1(
           "sLabel98 sLabel129 sComboBox16 sCheckBox21 sLabel99 sComboBox14_type_tracer sLabel110 "
           "sComboBox14_type_element sLabel106 sLabel109 sLabel107 sLabel114 sLabel116 sUpDown5 sUpDown5_up "
           "sUpDown5_down sSpeedButton105_supprimer sCheckBox16_echo sLabel123 sSpeedButton103_debut_element "
           "sSpeedButton31_enregistrer sSpeedButton27_modifier sSpeedButton27_sauve sLabel145 sLabel142 "
           "sLabel144 sUpDown13 sUpDown13_up sUpDown13_down sSpeedButton25_sup sSpeedButton98 "
           "sSpeedButton101_syncro sSpeedButton31_annuler sSpeedButton104 sLabel155 sSpeedButton31_restoration "
           "sSpeedButton56_historique ListBox11 sSpeedButton97 sLabel125 Label225 sSpeedButton108 sLabel156 "
           "sLabel157 sSpeedButton56_annuler Image4_ajout"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel60"),
       QString::fromLatin1(
           "fermer_pinceau ListBox2 Label226 sSpeedButton56_restauration"
           ).split(QLatin1Char(' '))},
      {QStringLiteral("sPanel61"),
       QString::fromLatin1(
           "sListBox2"
           ).split(QLatin1Char(' '))},
  };
  // The reference is to the static table, so it stays valid after the call and callers need no
  // copy while the program runs. The language runs the initialisation once even when several
  // threads make the first call together, and after that the table is only read. QHash keeps no
  // order among its keys, so a walk over the parts may not follow the order written above, while
  // the names within one list do keep theirs. A root without an entry should be looked up with
  // value() or contains(), which give an empty list or false.
  return names;
}

}  // namespace talven
