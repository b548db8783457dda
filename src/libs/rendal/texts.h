// Texts of the exchange window chosen by the window language at the moment
// they are shown.
#pragma once

#include "libs/exchange/window_texts.h"
#include "platform/messages.h"

namespace rendal::texts {

inline constexpr plat::LocalText kExportCaption = exchange::texts::kRendalExportCaption;
inline constexpr plat::LocalText kImportCaption = exchange::texts::kRendalImportCaption;

inline constexpr plat::LocalText kCreateBeforeClosing{
    "Voulez vous créer l'archive avant de fermer cette fenêtre !\n ",
    "Want to create you the archive before closing this window! \n ",
    "Volete crearvi l'archivio prima di chiudere questa finestra! \n "};

inline constexpr plat::LocalText kMessageTitle{
    "Message de Vardelis", " Message of Vardelis", " Messaggio di Vardelis"};

inline constexpr plat::LocalText kFutureYear{
    "Année postérieure à l'année en cours (non accessible),\nsélectionner l'année en cours ou antérieure. ",
    "Posterior year at the year in progress (non accessible),\nto select the year in progress or previous. ",
    "Anno posteriore all'anno in corso (non accessibile),\nselezionare l'anno in corso o anteriore."};

inline constexpr plat::LocalText kFutureYearTitle{
    "Information de VARDELIS", "Information of VARDELIS", "Notizia di VARDELIS"};

inline constexpr plat::LocalText kYearNotFound{
    "Année sélectionnée non trouvée !", "Year selected non found !", "Anno selezionato non trovato !"};

inline constexpr const char* kYearNotFoundTitle = "Information de VARDELIS";

inline constexpr plat::LocalText kSourceIsDestination{
    "Le dossier source ne peut pas être celui de destination.\n Modifier l'un des deux dossier !\n",
    "The file source cannot be the one of destination. \n To modify one of the two file! \n ",
    "La schienale sorgente non può essere quella di destinazione. \n Modificare uno del due schienale! \n "};

inline constexpr plat::LocalText kSourceIsDestinationTitle{
    "Message de Ormisca", " Message of Ormisca", " Messaggio di Ormisca"};

}  // namespace rendal::texts
