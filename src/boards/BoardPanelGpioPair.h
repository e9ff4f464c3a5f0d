#pragma once
// The one panel of the boards with two GPIO headers and an 80-pin pair
// (boards/GpioPairBoard.h): a template over the board's record, laid out and
// bound from the board's table. A board's panel is this template with its
// table (UI_VORNEL.h and its siblings).
//
// Frame variants of the family: the layout's colour, default.cfg saved in
// the destructor, no load message, no success box, no Default Setting,
// Change Main Board bound, no batch; the GPIO prefix checks.
#include <cstring>
#include <string>
#include <vector>

#include "boards/BoardPanelFrame.h"
#include "boards/GpioPairBoard.h"
#include "boards/PanelFlagBoxes.h"
#include "boards/PanelKit.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

template <class R>
class TGpioPairPanel : public TBoardPanel<TConfigBase<R>> {
    using Base = TBoardPanel<TConfigBase<R>>;

public:
    TGpioPairPanel(forms::TForm* owner, const TGpioPairBoard<R>& board)
        : Base(owner, Variants(board), board.boardId), m_Board(board) {
        CreateControls();
        this->InitPanel();
    }
    ~TGpioPairPanel() override { this->DestructorSavePoint(); }

    const TGpioPairBoard<R>& Board() const { return m_Board; }

    forms::TImage* ImageAltera = nullptr;
    forms::TImage* ImageVelmora = nullptr;
    forms::TLabel* LabelTitle = nullptr;
    forms::TPanel* PanelBoard = nullptr;
    forms::TImage* ImageBoard = nullptr;
    forms::TGroupBox* GroupSystem = nullptr;
    // One per row of the board's flags, in its order: the check box and the
    // outlines that follow it.
    TFlagBoxes<R> Flags;
    panelkit::TGpioHeaders Gpio;
    forms::TShape* ShapeGpio[2] = {};

    void SetDefaults(R& config) override {
        std::memset(&config, 0, sizeof config);
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, m_Board.projectName);
        for (const auto& f : m_Board.flags) config.*f.flag = 1;
    }
    bool ControlsToConfig(R& config) override {
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, this->EditProjectName->Text());
        Flags.ToRecord(m_Board.flags, config);
        Gpio.ToRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        return true;
    }
    void ConfigToControls(const R& config) override {
        this->EditProjectName->SetText(FieldText(config.szProjectName));
        Flags.FromRecord(m_Board.flags, config);
        Gpio.FromRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        Gpio.PairShown();
        ShowCardPictures();
        UpdateShapes();
    }
    void FillComboBoxes() override {
        auto& list = *this->m_pSetting;
        list.BuildCardList(CONNECTOR_GPIO80, false, VOLTAGE_2V5);
        Gpio.Fill(list.m_CardIds, list.m_nCardNum);
    }
    void ShowCardPictures() override { Gpio.ShowPictures(this); }
    void UpdateShapes() override {
        Flags.ShowShapes();
        Gpio.ShowOutlines(ShapeGpio);
    }
    void PairGpioHeaders(forms::TControl* Sender) override { Gpio.Pair(Gpio.HeaderOf(Sender)); }

    // Published handlers.
    void CheckBoxClick(forms::TControl*) { UpdateShapes(); }
    void ComboBoxGpioChange(forms::TControl* Sender) {
        PairGpioHeaders(Sender);
        ShowCardPictures();
        UpdateShapes();
    }

protected:
    bool PrefixChecks(std::string& message) override { return Gpio.CheckPrefixes(message); }
    void BuildBoard(TMainBoard* board, const R& record) override { m_Board.build(board, &record); }
    std::string RecordCardsError(const R& record) override { return GpioHeaderCardsError(record.nGpioDaughterId); }
    std::string AttachCards(TMainBoard* board, const R& record) override {
        const std::string prefixes[2] = {FieldText(record.szGpioPrefixName[GPIO_0]),
                                         FieldText(record.szGpioPrefixName[GPIO_1])};
        return AttachGpioHeaderCards(board, record.nGpioDaughterId, prefixes);
    }

private:
    static TPanelVariants Variants(const TGpioPairBoard<R>& board) {
        TPanelVariants v{board.boardFolder};
        v.savePoint = TSavePoint::Destructor;
        v.changeMainBoard = TButtonUse::Bound;
        return v;
    }

    void CreateControls() {
        using namespace forms;
        this->SetCaption(m_Board.formCaption);
        this->SetBorderStyle(TBorderStyle::None);
        this->SetClientWidth(m_Board.clientWidth);
        this->SetClientHeight(m_Board.clientHeight);
        this->SetFont({"MS Sans Serif", 16, false, clBlack});
        this->CreateFrameControls();

        // Left: the logos, the board with its outlines, the buttons.
        ImageAltera = this->template Create<TImage>();
        ImageAltera->SetBounds(8, 8, 170, 40);
        ImageAltera->LoadPicture("GALLOWYN_LOGO_CHIP");
        ImageVelmora = this->template Create<TImage>();
        ImageVelmora->SetBounds(198, 8, 170, 40);
        ImageVelmora->LoadPicture("GALLOWYN_LOGO_MAKER");
        LabelTitle = this->template Create<TLabel>();
        LabelTitle->SetCaption(m_Board.title);
        LabelTitle->SetFont({"", 0, true, clBlack});
        LabelTitle->SetBounds(8, 54, kPictureWidth, 20);
        PanelBoard = this->template Create<TPanel>();
        PanelBoard->SetBevelOuter(TBevelKind::None);
        PanelBoard->SetBounds(8, 78, kPictureWidth, kPictureHeight);
        ImageBoard = PanelBoard->template Create<TImage>();
        ImageBoard->SetBounds(0, 0, kPictureWidth, kPictureHeight);
        ImageBoard->LoadPicture(m_Board.picture);
        auto outline = [this](const std::string& part) {
            TShape* s = panelkit::PartOutline(PanelBoard, m_Board.picture, part);
            s->SetName("Shape" + part);
            return s;
        };
        {
            TLayout lay(this, 8, 78 + kPictureHeight + 12);
            lay.Columns({114, 114, 114}).RowHeight(30).RowGap(8);
            lay.Row({this->ButtonLoad, this->ButtonSave, this->ButtonGen})
                .Row({{this->ButtonMainBoardSelect, 0, 2}, this->ButtonExit});
        }

        // Right: System Configuration with the check boxes and the headers.
        GroupSystem = this->template Create<TGroupBox>();
        GroupSystem->SetCaption("System Configuration");
        GroupSystem->SetBounds(kPictureWidth + 18, 4, m_Board.clientWidth - kPictureWidth - 26, 10);
        auto* labelProject = GroupSystem->Create<TLabel>();
        labelProject->SetCaption("Project Name:");
        this->EditProjectName = GroupSystem->Create<TEdit>();
        TLayout lay(GroupSystem, 12, 26);
        lay.Columns({124, 124, 124}, 4).RowHeight(24).RowGap(6);
        lay.Row({labelProject, {this->EditProjectName, 0, 2}});
        lay.RowHeight(22).RowGap(3).Skip(3);
        Flags.Create(GroupSystem, m_Board.flags, outline, [this](TControl* s) { CheckBoxClick(s); });
        Flags.LayOut(lay);
        Gpio.Create(GroupSystem, 12, lay.Bottom() + 10);
        for (int n = 0; n < 2; ++n) {
            Gpio.slot[n].combo->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
            ShapeGpio[n] = outline("Gpio" + std::to_string(n));
        }
        TLayout fit(GroupSystem, 12, Gpio.slot[1].picture->Top() + Gpio.slot[1].picture->Height());
        fit.FitParent(10);
    }

    static constexpr int kPictureWidth = 360;
    static constexpr int kPictureHeight = 270;
    const TGpioPairBoard<R>& m_Board;
};
