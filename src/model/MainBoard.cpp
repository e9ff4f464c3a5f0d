/*
 * Implements the board model and the tables and checks that go with it. A board's connectors sit
 * in one owned list, which the lookups walk in insertion order. Attaching a card finds the master
 * connector, lets a temporary daughter board build the card's pins, and merges those into the
 * master. The connectors therefore have to be added before a card is attached. The prefix checks,
 * frequency lookups and record reader are free functions that leave the model alone.
 */
#include "model/MainBoard.h"

#include <cstring>
#include <stdexcept>

#include "model/DaughterBoard.h"
#include "platform/Assert.h"
#include "platform/Text.h"

namespace {

struct BoardEntry {
    uint8_t id;
    const char* displayName;
};

// The table is searched by id, so its order doesn't matter and the ids may have gaps, as between
// 32, 50 and 100. An id without a row is unknown to IsKnownMainBoard and fails the assertion in
// GetDisplayName.
const BoardEntry kBoards[] = {
    {MAINBOARD_VORNEL, "Vornel FPGA Board"},
    {MAINBOARD_QUASSET, "Quasset FPGA Board"},
    {MAINBOARD_LUMBRIN, "Lumbrin FPGA Board"},
    {MAINBOARD_PELLAVO, "Pellavo FPGA Board"},
    {MAINBOARD_SKELLAN, "Skellan FPGA Board"},
    {MAINBOARD_TINDREL, "Tindrel FPGA Board"},
    {MAINBOARD_BRENVIK, "Brenvik FPGA Board"},
    {MAINBOARD_MORVAST, "Morvast FPGA Board"},
    {MAINBOARD_CALVENNA, "Calvenna FPGA Board"},
    {MAINBOARD_FENNICK, "Fennick FPGA Board"},
    {MAINBOARD_ORVALE, "Orvale FPGA Board"},
    {MAINBOARD_GALLOWYN, "Gallowyn FPGA Board"},
    {MAINBOARD_RESSIK, "Ressik FPGA Board"},
    {MAINBOARD_WENDARO, "Wendaro Board"},
    {MAINBOARD_OSTRIVO, "Ostrivo"},
    {MAINBOARD_KELMARIN, "Kelmarin"},
    {MAINBOARD_NIMBREL, "Nimbrel"},
    {MAINBOARD_PASTOVIN, "Pastovin"},
    {MAINBOARD_DREVALT, "Drevalt FPGA Board"},
    {MAINBOARD_HOLVENNE, "Holvenne Starter Kit"},
    {MAINBOARD_MARRICK, "Marrick Board"},
    {MAINBOARD_TOVRELLE, "Tovrelle Board"},
    {MAINBOARD_SPINDRA, "Spindra Board"},
    {MAINBOARD_KETTERIN, "Ketterin Board"},
    {MAINBOARD_JUNIVAR, "Junivar Board"},
    {MAINBOARD_PRAVELLE, "Pravelle Board"},
    {MAINBOARD_SORREVAN, "Sorrevan"},
    {MAINBOARD_THRENVIK, "Threnvik Kit"},
    {MAINBOARD_MALVORO, "Malvoro FPGA Board"},
    {MAINBOARD_FRISANDE, "Frisande Kit"},
    {MAINBOARD_GORRIVENT, "Gorrivent"},
    {MAINBOARD_LAVENROD, "Lavenrod"},
    {MAINBOARD_RUSKETH, "Rusketh Starter FPGA Board"},
    {MAINBOARD_CENDROW, "Cendrow FPGA Board"},
    {MAINBOARD_AMBREVEL, "Ambrevel FPGA Board"},
};

// Null stands for an unknown id; MAINBOARD_NONE has no row and ends there too.
const BoardEntry* FindBoard(uint8_t id) {
    for (const BoardEntry& b : kBoards)
        if (b.id == id) return &b;
    return nullptr;
}

// The walk shared by the three prefix checks; `clash` may veto a pair.
template <typename Veto>
bool CheckPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message,
                      const char* fmt, char first, Veto veto) {
    // Takes each pair of connectors once and stops at the first clash, leaving `message` untouched
    // when there is none. Both arrays must hold `count` entries, with the same index meaning the
    // same connector. The index is added to `first` to get the printed character: with 'A', places
    // 0 and 2 are reported as A and C.
    for (int i = 0; i < count; ++i) {
        if (cardIds[i] == DAUGHTER_NONE) continue;
        for (int j = i + 1; j < count; ++j) {
            if (cardIds[j] == DAUGHTER_NONE) continue;
            // Prefixes that differ only in case give ports that Quartus takes for one.
            if (cardIds[i] != cardIds[j] || !platform::SameText(prefixes[i], prefixes[j])) continue;
            // The two ids are equal by now, so asking about one is enough. A veto drops just this
            // pair; later pairs are still compared.
            if (veto(cardIds[i])) continue;
            message = platform::Format(fmt, first + i, first + j);
            return false;
        }
    }
    return true;
}

// Stands in as the veto for the connector families that allow no exception to the prefix rule.
bool Never(uint8_t) { return false; }

}  // namespace

bool IsKnownMainBoard(uint8_t boardId) { return FindBoard(boardId) != nullptr; }

bool CheckGpioPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message) {
    // One 80-pin card takes both headers, so it appears on both with one prefix.
    return CheckPrefixNames(count, cardIds, prefixes, message,
                            "GPIO-%c and GPIO-%c cannot have the same prefix name when both connect to the same type "
                            "of daughter boards.",
                            '0', [](uint8_t id) { return DaughterConnectorType(id) == CONNECTOR_GPIO80; });
}

bool CheckTarvelPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message) {
    return CheckPrefixNames(count, cardIds, prefixes, message,
                            "TARVEL-%c and TARVEL-%c cannot have the same prefix name when both connect to the same "
                            "type of daughter boards.",
                            'A', Never);
}

bool CheckHsmcPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message) {
    return CheckPrefixNames(count, cardIds, prefixes, message,
                            "HSMC-%c and HSMC-%c cannot have the same prefix name when both connect to the same type "
                            "of daughter boards.",
                            'A', Never);
}

bool CheckFmcPrefixNames(int count, const uint8_t* cardIds, const std::string* prefixes, std::string& message) {
    return CheckPrefixNames(count, cardIds, prefixes, message,
                            "FMC-%c and FMC-%c cannot have the same prefix name when both connect to the same type "
                            "of daughter boards.",
                            'A', Never);
}

// ---- clock-chip frequency tables -------------------------------------------

namespace {
const double kSi570[] = {0, 100, 125, 156.25, 250, 312.5, 322.265, 644.53125};
const double kCdcm[] = {0, 62.5, 75, 100, 125, 150, 156.25, 187.5, 200, 250, 312.5, 625};

// The size comes from the array itself, so the range check follows when a table grows. A negative
// or too large index gives 0, the same answer as the first entry: index 7 of kSi570 is 644.53125,
// index 8 is 0.
template <size_t N>
double Lookup(const double (&table)[N], int index) {
    return index >= 0 && index < static_cast<int>(N) ? table[index] : 0;
}
}  // namespace

double Si570FrequencyMHz(int8_t index) { return Lookup(kSi570, index); }
// Index 3 gives 100 here but 75 in the shifted variant, so the function has to match the combo the
// index came from.
double CdcmFrequencyMHz(int8_t index) { return Lookup(kCdcm, index); }
// For combos with two entries ("Unchanged", "Not Use") before the first frequency.
double CdcmFrequencyMHzShifted(int8_t index) { return index < 1 ? 0 : Lookup(kCdcm, index - 1); }

// Two words precede the first frequency, so positions run one higher than in kCdcm: "100" is at 4
// here and at 3 there. The length 13 is repeated in the header and in the range check of
// ExtPllBlockVerilog, and all three must change together.
const char* const kExtPllFrequencyList[13] = {"Unchange", "Disable", "62.5", "75",  "100",   "125", "150",
                                              "156.25",   "187.5",   "200",  "250", "312.5", "625"};

int32_t RecordInt32(const uint8_t* record, size_t offset) {
    const uint8_t* p = record + offset;
    // Joining single bytes works at an unaligned offset and on a host of either byte order. Each
    // byte is widened to unsigned first, because a top byte of 0x80 or more shifted by 24 would
    // not fit a signed int. Bytes 2C 01 00 00 give 300, and FE FF FF FF give -2. The caller must
    // make sure that four bytes exist at the offset.
    uint32_t v = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
                 static_cast<uint32_t>(p[3]) << 24;
    return static_cast<int32_t>(v);
}

// ---- the model ---------------------------------------------------------------

TMainBoard::TMainBoard() = default;

TMainBoard::~TMainBoard() { ClearConnectors(); }

// Takes ownership and returns the connector's place. Connectors are appended and are not removed
// singly, so a place stays valid until ClearConnectors; the objects don't move when the list
// grows.
int TMainBoard::AddConnector(std::unique_ptr<TConnector> connector) {
    m_pConnectorList.push_back(std::move(connector));
    return GetConnectorCount() - 1;
}

// Destroys the connectors, so pointers obtained earlier from GetConnector or FindMasterConnector
// dangle afterwards.
void TMainBoard::ClearConnectors() { m_pConnectorList.clear(); }

TConnector* TMainBoard::GetConnector(int place) const {
    if (place < 0 || place >= GetConnectorCount())
        throw std::out_of_range("List index out of bounds (" + std::to_string(place) + ")");
    return m_pConnectorList[static_cast<size_t>(place)].get();
}

// Needs m_BoardId to be set to an id from kBoards first; the initial 0 has no name.
std::string TMainBoard::GetDisplayName() const {
    const BoardEntry* b = FindBoard(m_BoardId);
    Q_ASSERT(b);
    return b->displayName;
}

// Matches kind 1 together with the connector's own index, not its place in the list. The first
// match wins, and null means there is none, which AttachTo treats as an internal error.
TConnector* TMainBoard::FindMasterConnector(uint8_t number) const {
    for (const auto& c : m_pConnectorList)
        if (c->GetKind() == 1 && c->GetIndex() == static_cast<int32_t>(number)) return c.get();
    return nullptr;
}

size_t TMainBoard::PinEntryCount() const {
    size_t n = 0;
    for (const auto& c : m_pConnectorList) n += static_cast<size_t>(c->PinCount());
    return n;
}

// The comparison ignores case, so two spellings of one location count as the same pin.
bool TMainBoard::IsLocationUsed(const std::string& location) const {
    for (const auto& c : m_pConnectorList)
        for (const TPin& p : c->UsedPins())
            if (platform::SameText(p.GetLocation(), location)) return true;
    return false;
}

// The ordinal counts from 0 over HSMC connectors alone, while the pin number counts from 1. In a
// list of GPIO, HSMC, HSMC, ordinal 1 with pin 1 reaches entry 0 of the third connector. A missing
// ordinal gives null, but a pin number above the count fails an assertion; the lower bound of 1 is
// up to the caller.
TPin* TMainBoard::GetHsmcPinName(int hsmcOrdinal, int pinNumber) const {
    int n = 0;
    for (const auto& c : m_pConnectorList) {
        if (c->GetType() != CONNECTOR_HSMC) continue;
        if (n++ != hsmcOrdinal) continue;
        if (pinNumber > c->PinCount()) platform::AssertFailed("PinIndex <= pCon->PinCount", __FILE__, __LINE__);
        return c->GetPin(pinNumber - 1);
    }
    return nullptr;
}

void TMainBoard::SortConnectorPins() {
    for (const auto& c : m_pConnectorList) {
        // An id of -1 is no catalogue id, so the connector's type decides instead. It has to be
        // handled before the cast below, which would turn it into 255.
        const int32_t id = c->GetDaughterId();
        bool sort;
        if (id == -1)
            sort = c->GetType() != CONNECTOR_FMC_HPC && c->GetType() != CONNECTOR_FMC_LPC;
        else
            // A generic FMC map names positions, so their order is the useful one.
            sort = IsNotGenericFmcCard(static_cast<uint8_t>(id));
        if (sort) c->SortPins();
    }
}

// ---- card attach -------------------------------------------------------------

namespace {

// Steps 2 to 6 of an attach: find the master, fill a daughter board, merge it.
// `fill` returns false when the card has no map; the master is left untouched.
template <typename Fill>
bool AttachTo(const TMainBoard& board, uint8_t master, const char* pPrefixName, Fill fill) {
    // The master is looked up before the card is built, and the merge comes last, so a card
    // without a map returns before anything has touched the master. The daughter board is freed on
    // return; the master must not keep pointers into it.
    TConnector* pMasterConn = board.FindMasterConnector(master);
    Q_ASSERT(pMasterConn);
    auto pDaughter = std::make_unique<TDaughterBoard>();
    if (!fill(*pDaughter)) return false;
    Q_ASSERT(pDaughter->UpdateMasterConnector(pMasterConn, pPrefixName));
    return true;
}

}  // namespace

bool TMainBoard::AttachDdr3Sodimm(uint8_t master, const char* pPrefixName, uint8_t diffStrobe, uint8_t serialIOStd,
                                  uint8_t saIOStd) {
    return AttachTo(*this, master, pPrefixName, [&](TDaughterBoard& d) {
        // This builder reports no result, so the lambda returns true and the attach cannot end in
        // false.
        d.BuildDdr3SodimmKelmarin(diffStrobe, serialIOStd, saIOStd);
        return true;
    });
}

bool TMainBoard::AttachSorrevanDdr3Sodimm(uint8_t master, const char* pPrefixName, uint8_t diffStrobe,
                                          uint8_t serialIOStd, uint8_t saIOStd) {
    // Differs from AttachDdr3Sodimm in the builder alone, which selects the pin map for this
    // board.
    return AttachTo(*this, master, pPrefixName, [&](TDaughterBoard& d) {
        d.BuildDdr3SodimmSorrevan(diffStrobe, serialIOStd, saIOStd);
        return true;
    });
}

bool TMainBoard::AttachFmcCard(uint8_t master, uint8_t cardId, const char* pPrefixName) {
    const uint8_t Type = DaughterConnectorType(cardId);
    // Checked before the attach starts, so a card of another connector family never reaches the
    // master. Both FMC sizes pass; whether the card's size suits the master is not compared here.
    Q_ASSERT(Type == CONNECTOR_FMC_HPC || Type == CONNECTOR_FMC_LPC);
    return AttachTo(*this, master, pPrefixName, [&](TDaughterBoard& d) {
        // GetBoardId sign-extends the stored byte, and the cast brings the original value back.
        // Port 0, the default I/O standard and an empty bus name are passed because this attach
        // takes none of them from its caller.
        return d.BuildCard(cardId, static_cast<uint8_t>(GetBoardId()), 0, IOSTD_DEFAULT, "");
    });
}

bool TMainBoard::AttachHsmcCard(uint8_t master, uint8_t cardId, const char* pPrefixName) {
    const uint8_t Type = DaughterConnectorType(cardId);
    Q_ASSERT(Type == CONNECTOR_HSMC);
    return AttachTo(*this, master, pPrefixName, [&](TDaughterBoard& d) {
        return d.BuildCard(cardId, static_cast<uint8_t>(GetBoardId()), 0, IOSTD_DEFAULT, "");
    });
}

// Unlike the FMC and HSMC attaches, this one hands the caller's I/O standard and bus name on to
// the card's map. The 40-pin and 80-pin types are both accepted.
bool TMainBoard::AttachGpioCard(uint8_t master, uint8_t cardId, const char* pPrefixName, const char* busName,
                                uint8_t ioStandard) {
    const uint8_t Type = DaughterConnectorType(cardId);
    Q_ASSERT(Type == CONNECTOR_GPIO40 || Type == CONNECTOR_GPIO80);
    return AttachTo(*this, master, pPrefixName, [&](TDaughterBoard& d) {
        return d.BuildCard(cardId, static_cast<uint8_t>(GetBoardId()), 0, ioStandard, busName);
    });
}
