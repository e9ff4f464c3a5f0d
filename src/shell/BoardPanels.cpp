/*
 * Maps a board id to the function that makes its panel, and answers whether the shell offers that
 * board. The fixed table decides which boards have a panel at all; a replaceable factory per board
 * is consulted only after the table has a row for it. A second, separate override can replace the
 * enabled test for all boards at once. Both overrides live in function-level statics, stay in
 * force until changed, and affect later calls only.
 */
#include "shell/BoardPanels.h"

#include <map>

#include "boards/ambrevel/UI_AMBREVEL.h"
#include "boards/brenvik/UI_BRENVIK.h"
#include "boards/calvenna/UI_CALVENNA.h"
#include "boards/cendrow/UI_CENDROW.h"
#include "boards/drevalt/UI_DREVALT.h"
#include "boards/fennick/UI_FENNICK.h"
#include "boards/frisande/UI_FRISANDE.h"
#include "boards/gallowyn/UI_GALLOWYN.h"
#include "boards/gorrivent/UI_GORRIVENT.h"
#include "boards/holvenne/UI_HOLVENNE.h"
#include "boards/junivar/UI_JUNIVAR.h"
#include "boards/kelmarin/UI_KELMARIN.h"
#include "boards/ketterin/UI_KETTERIN.h"
#include "boards/lavenrod/UI_LAVENROD.h"
#include "boards/lumbrin/UI_LUMBRIN.h"
#include "boards/malvoro/UI_MALVORO.h"
#include "boards/marrick/UI_MARRICK.h"
#include "boards/morvast/UI_MORVAST.h"
#include "boards/nimbrel/UI_NIMBREL.h"
#include "boards/orvale/UI_ORVALE.h"
#include "boards/ostrivo/UI_OSTRIVO.h"
#include "boards/pastovin/UI_PASTOVIN.h"
#include "boards/pellavo/UI_PELLAVO.h"
#include "boards/pravelle/UI_PRAVELLE.h"
#include "boards/quasset/UI_QUASSET.h"
#include "boards/ressik/UI_RESSIK.h"
#include "boards/rusketh/UI_RUSKETH.h"
#include "boards/skellan/UI_SKELLAN.h"
#include "boards/sorrevan/UI_SORREVAN.h"
#include "boards/spindra/UI_SPINDRA.h"
#include "boards/threnvik/UI_THRENVIK.h"
#include "boards/tindrel/UI_TINDREL.h"
#include "boards/tovrelle/UI_TOVRELLE.h"
#include "boards/vornel/UI_VORNEL.h"
#include "boards/wendaro/UI_WENDARO.h"
#include "model/MainBoard.h"

// A board's panel is added by including its header here and putting
// &MakeBoardPanel<TForm<Board>> in its row.

namespace {

// One board's entry. `make` is a plain function pointer, which lets the whole table be a
// compile-time constant, ready before any start-up code runs.
struct PanelRow {
    uint8_t boardId;
    const char* panelClass;
    std::unique_ptr<forms::TForm> (*make)(forms::TForm* owner);
};

// Each id should appear once: the search stops at the first row that matches, so a second row for
// the same board would never be reached. The order has no other effect on the lookups here.
constexpr PanelRow kPanels[] = {
    {MAINBOARD_VORNEL, "TFormVornel", &MakeBoardPanel<TFormVornel>},
    {MAINBOARD_QUASSET, "TFormQuasset", &MakeBoardPanel<TFormQuasset>},
    {MAINBOARD_LUMBRIN, "TFormLumbrin", &MakeBoardPanel<TFormLumbrin>},
    {MAINBOARD_PELLAVO, "TFormPellavo", &MakeBoardPanel<TFormPellavo>},
    {MAINBOARD_SKELLAN, "TFormSkellan", &MakeBoardPanel<TFormSkellan>},
    {MAINBOARD_TINDREL, "TFormTindrel", &MakeBoardPanel<TFormTindrel>},
    {MAINBOARD_BRENVIK, "TFormBrenvik", &MakeBoardPanel<TFormBrenvik>},
    {MAINBOARD_MORVAST, "TFormMorvast", &MakeBoardPanel<TFormMorvast>},
    {MAINBOARD_CALVENNA, "TFormCalvenna", &MakeBoardPanel<TFormCalvenna>},
    {MAINBOARD_FENNICK, "TFormFennick", &MakeBoardPanel<TFormFennick>},
    {MAINBOARD_ORVALE, "TFormOrvale", &MakeBoardPanel<TFormOrvale>},
    {MAINBOARD_GALLOWYN, "TFormGallowyn", &MakeBoardPanel<TFormGallowyn>},
    {MAINBOARD_RESSIK, "TFormRessik", &MakeBoardPanel<TFormRessik>},
    {MAINBOARD_WENDARO, "TFormWendaro", &MakeBoardPanel<TFormWendaro>},
    {MAINBOARD_OSTRIVO, "TFormOstrivo", &MakeBoardPanel<TFormOstrivo>},
    {MAINBOARD_KELMARIN, "TFormKelmarin", &MakeBoardPanel<TFormKelmarin>},
    {MAINBOARD_NIMBREL, "TFormNimbrel", &MakeBoardPanel<TFormNimbrel>},
    {MAINBOARD_PASTOVIN, "TFormPastovin", &MakeBoardPanel<TFormPastovin>},
    {MAINBOARD_DREVALT, "TFormDrevalt", &MakeBoardPanel<TFormDrevalt>},
    {MAINBOARD_HOLVENNE, "TFormHolvenne", &MakeBoardPanel<TFormHolvenne>},
    {MAINBOARD_MARRICK, "TFormMarrick", &MakeBoardPanel<TFormMarrick>},
    {MAINBOARD_TOVRELLE, "TFormTovrelle", &MakeBoardPanel<TFormTovrelle>},
    {MAINBOARD_SPINDRA, "TFormSpindra", &MakeBoardPanel<TFormSpindra>},
    {MAINBOARD_KETTERIN, "TFormKetterin", &MakeBoardPanel<TFormKetterin>},
    {MAINBOARD_JUNIVAR, "TFormJunivar", &MakeBoardPanel<TFormJunivar>},
    {MAINBOARD_PRAVELLE, "TFormPravelle", &MakeBoardPanel<TFormPravelle>},
    {MAINBOARD_SORREVAN, "TFormSorrevan", &MakeBoardPanel<TFormSorrevan>},
    {MAINBOARD_THRENVIK, "TFormThrenvik", &MakeBoardPanel<TFormThrenvik>},
    {MAINBOARD_MALVORO, "TFormMalvoro", &MakeBoardPanel<TFormMalvoro>},
    {MAINBOARD_FRISANDE, "TFormFrisande", &MakeBoardPanel<TFormFrisande>},
    {MAINBOARD_GORRIVENT, "TFormGorrivent", &MakeBoardPanel<TFormGorrivent>},
    {MAINBOARD_LAVENROD, "TFormLavenrod", &MakeBoardPanel<TFormLavenrod>},
    {MAINBOARD_RUSKETH, "TFormRusketh", &MakeBoardPanel<TFormRusketh>},
    {MAINBOARD_CENDROW, "TFormCendrow", &MakeBoardPanel<TFormCendrow>},
    {MAINBOARD_AMBREVEL, "TFormAmbrevel", &MakeBoardPanel<TFormAmbrevel>},
};

// Built on first use, so an override may be set from another file's start-up code without
// depending on the order of initialization.
std::map<uint8_t, TBoardPanelFactory>& Overrides() {
    static std::map<uint8_t, TBoardPanelFactory> m;
    return m;
}

// The returned pointer leads into the constant table and stays valid for the whole run; null means
// the board has no row.
const PanelRow* FindRow(uint8_t boardId) {
    for (const PanelRow& r : kPanels)
        if (r.boardId == boardId) return &r;
    return nullptr;
}

}  // namespace

// Looks at the table alone: an override neither adds a board here nor removes one.
bool IsBoardInPanelTable(uint8_t boardId) { return FindRow(boardId) != nullptr; }

TBoardPanelFactory BoardPanelFactory(uint8_t boardId) {
    const PanelRow* row = FindRow(boardId);
    // Tested before the overrides, so a factory set for a board without a row is stored but never
    // handed out.
    if (!row) return {};
    auto o = Overrides().find(boardId);
    // The override wins over the row's own function. The caller gets a copy, so clearing the
    // override later does not disturb a factory already fetched.
    if (o != Overrides().end()) return o->second;
    if (row->make) return row->make;
    // A row with a null `make` ends here: the board counts as being in the table, yet its factory
    // is empty. Callers must test the result before calling it.
    return {};
}

// An empty factory takes the override away, so the board falls back to its row in the table; doing
// so for a board without an override changes nothing. A second factory for the same board replaces
// the first.
void OverrideBoardPanel(uint8_t boardId, TBoardPanelFactory factory) {
    if (factory)
        Overrides()[boardId] = std::move(factory);
    else
        Overrides().erase(boardId);
}

// Drops the panel factories only; an override of the enabled boards stays until
// OverrideEnabledBoards is given an empty function.
void ClearBoardPanelOverrides() { Overrides().clear(); }

namespace {
// Empty until set, and empty means that no override is in force.
std::function<bool(uint8_t)>& EnabledOverride() {
    static std::function<bool(uint8_t)> f;
    return f;
}
}  // namespace

bool IsShellBoardEnabled(uint8_t boardId) {
    // The override replaces IsMainBoardEnabled entirely rather than narrowing it, so it can also
    // enable a board that the model reports as disabled. Neither path checks that the board has a
    // panel.
    return EnabledOverride() ? EnabledOverride()(boardId) : IsMainBoardEnabled(boardId);
}

// Passing an empty function brings the model's own answer back.
void OverrideEnabledBoards(std::function<bool(uint8_t)> isEnabled) { EnabledOverride() = std::move(isEnabled); }
