#pragma once
// "GPIO Expansion": the cards and prefixes of the two 40-pin GPIO headers
// that HSMC-C of the Gallowyn carries in GPIO mode. The dialog keeps its
// choices between showings; the panel reads and writes them.
#include <string>

#include "boards/gallowyn/CONFIG_GALLOWYN.h"
#include "forms/Form.h"
#include "forms/Graphics.h"
#include "settings/ConfigBase.h"

class TFormGPIO : public forms::TForm {
public:
    explicit TFormGPIO(forms::TForm* owner);
    ~TFormGPIO() override;

    forms::TGroupBox* GroupBoxGpio;
    forms::TLabel* LabelGpio0;
    forms::TLabel* LabelGpio1;
    forms::TComboBox* ComboBoxGpio0;
    forms::TComboBox* ComboBoxGpio1;
    forms::TLabel* LabelPrefix0;
    forms::TLabel* LabelPrefix1;
    forms::TEdit* EditPrefixGpio0;
    forms::TEdit* EditPrefixGpio1;
    forms::TImage* ImageGpio0;
    forms::TImage* ImageGpio1;
    forms::TButton* ButtonOk;
    forms::TButton* ButtonCancel;

    // The panel's settings object holding the GPIO card list (not owned).
    void SetCardList(TConfigBase<GALLOWYN_CONFIG>* pCardList) { m_pCardList = pCardList; }
    void SetGpio0Index(int entry) { m_nGpio0Index = entry; }
    int GetGpio0Index() const { return m_nGpio0Index; }
    void SetGpio1Index(int entry) { m_nGpio1Index = entry; }
    int GetGpio1Index() const { return m_nGpio1Index; }
    void SetGpio0Prefix(const std::string& text) { m_Gpio0Prefix = text; }
    const std::string& GetGpio0Prefix() const { return m_Gpio0Prefix; }
    void SetGpio1Prefix(const std::string& text) { m_Gpio1Prefix = text; }
    const std::string& GetGpio1Prefix() const { return m_Gpio1Prefix; }
    // The card of a kept entry (0 when the entry is outside the list).
    uint8_t Gpio0Card() const;
    uint8_t Gpio1Card() const;

    // Makes the kept pair one that the dialog could have produced: an 80-pin
    // card on one header alone is paired as showing the dialog pairs it.
    void PairKeptValues();

    void ShowCardPictures();
    void PairGpioHeaders(forms::TControl* Sender);

    // The handlers the controls' events run.
    void FormShow(forms::TControl* Sender);
    void ComboBoxGpioChange(forms::TControl* Sender);
    void ButtonOkClick(forms::TControl* Sender);
    void ButtonCancelClick(forms::TControl* Sender);

private:
    const uint8_t* Ids() const;
    int IdCount() const;
    int m_nGpio0Index = 0;
    int m_nGpio1Index = 0;
    std::string m_Gpio0Prefix;
    std::string m_Gpio1Prefix;
    TConfigBase<GALLOWYN_CONFIG>* m_pCardList = nullptr;
};
