#pragma once
// The controls of an HSMC port whose IO voltage the user picks: the voltage
// combo, the card slot whose list follows the voltage, and the jumper marks
// of the four voltages. The panel creates and places the controls and hands
// them over; this keeps the rules the Lavenrod and the Drevalt share.
#include <cstdint>
#include <string>

#include "boards/kit/HsmcVoltage.h"
#include "boards/kit/panel/PanelKit.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "forms/StdCtrls.h"

class THsmcVoltagePort {
public:
    forms::TComboBox* voltage = nullptr;
    panelkit::TCardSlot slot;
    forms::TShape* marks[HSMC_VOLTAGE_COUNT]{};  // one per voltage entry, in entry order
    THsmcCardLists lists;

    // Creates the port's controls in `parent` from (12, top): the bold
    // `header`, the "IO Voltage:" row, the card slot below it without a
    // header (ComboBox<suffix>, EditPrefix<suffix>, ImageHSMC; combo and
    // edit `width` wide); `marks` are the jumper's, in entry order.
    void Create(forms::TWinControl* parent, int top, const char* header, const std::string& suffix, int width,
                forms::TShape* const (&marks)[HSMC_VOLTAGE_COUNT]);
    // The four voltages with the default selected, every voltage's card
    // list, and the card combo on the default voltage's list.
    void Fill(bool bAllowXcvr);
    // The card combo on `entry`'s list with "None" selected; the prefix
    // keeps its text.
    void FillCards(int entry);
    // The voltage combo's entry (the default when nothing is selected).
    int Voltage() const;
    // The card at the card combo's entry in the selected voltage's list.
    uint8_t Card() const;

    // A record's voltage, card and prefix; a voltage outside the entries is
    // the first entry, a card the voltage's list lacks leaves "None".
    void FromRecord(int32_t voltageEntry, int8_t cardId, const std::string& prefix);
    void ToRecord(int32_t& voltageEntry, int8_t& cardId, char (&prefix)[128]) const;

    // The voltage combo's change: the card list of the new voltage.
    void VoltageChanged() { FillCards(Voltage()); }
    // The mark of the selected voltage shown, the other three hidden.
    void ShowMarks() const;

    // The check of the prefix as Generate will use it: "" when no card is
    // chosen or the prefix may start port names, else the message.
    std::string PrefixError() const;
    // The generation's copy of the record: an HSMC Default card without a
    // prefix takes "HSMC_".
    static void ApplyDefaultPrefix(int8_t cardId, char (&prefix)[128]);
    // After a successful Generate: the jumper warning box unless the
    // default voltage is selected; `jumperLine` names the board's jumper.
    void WarnIfNotDefault(const std::string& jumperLine) const;
};
