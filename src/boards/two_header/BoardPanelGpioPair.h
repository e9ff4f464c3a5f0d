#pragma once
// The one panel of the boards with two GPIO headers and an 80-pin pair
// (boards/two_header/GpioPairBoard.h): a template over the board's record, laid out and
// bound from the board's table. A board's panel is this template with its
// table (UI_VORNEL.h and its siblings).
//
// Frame variants of the two-header boards: the layout's colour, default.cfg
// saved in the destructor, no load message, no success box, no Default
// Setting, Change Main Board bound, no batch; the GPIO prefix checks. A
// board whose table says `templatePanel` takes the template panels'
// variants instead (TemplatePanelVariants), with both headers on GPIO
// Default without prefixes named GPIO_0 and GPIO_1, its HPS reminder and its
// batch generation.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "boards/kit/Reminders.h"
#include "boards/kit/panel/BoardPanelFrame.h"
#include "boards/kit/panel/PanelFlagBoxes.h"
#include "boards/kit/panel/PanelKit.h"
#include "boards/two_header/GpioPairBoard.h"
#include "forms/Layout.h"
#include "model/DaughterBoard.h"
#include "settings/RecordText.h"

template <class R>
class TGpioPairPanel : public TBoardPanel<TConfigBase<R>> {
    using Base = TBoardPanel<TConfigBase<R>>;

public:
    TGpioPairPanel(forms::TForm* owner, const TGpioPairBoard<R>& board)
        : Base(owner, FamilyVariants(board), board.boardId), m_Board(board) {
        CreateControls();
        this->InitPanel();
    }
    ~TGpioPairPanel() override {
        if (this->Variants().savePoint == TSavePoint::Destructor) this->DestructorSavePoint();
    }

    const TGpioPairBoard<R>& Board() const { return m_Board; }

    forms::TLabel* LabelTitle = nullptr;
    forms::TPanel* PanelBoard = nullptr;
    forms::TGroupBox* GroupSystem = nullptr;
    // One per row of the board's flags, in its order: the check box and the
    // outlines that follow it.
    panelkit::TFlagTable Flags;
    panelkit::TGpioHeaders Gpio;
    forms::TShape* ShapeGpio[2] = {};

    void SetDefaults(R& config) override {
        std::memset(&config, 0, sizeof config);
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, m_Board.projectName);
        panelkit::DefaultFlags(m_Board.flags, config);
    }
    bool ControlsToConfig(R& config) override {
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, this->EditProjectName->Text());
        panelkit::FlagsToRecord(Flags, m_Board.flags, config);
        Gpio.ToRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        return true;
    }
    void ConfigToControls(const R& config) override {
        this->EditProjectName->SetText(FieldText(config.szProjectName));
        panelkit::RecordToFlags(Flags, m_Board.flags, config);
        Gpio.FromRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        Gpio.PairShown();
        ShowCardPictures();
        UpdateShapes();
    }
    void FillComboBoxes() override {
        auto& list = *this->m_pSetting;
        list.BuildCardList(m_Board.eightyPinPair ? CONNECTOR_GPIO80 : CONNECTOR_GPIO40, false, VOLTAGE_2V5);
        Gpio.Fill(list.m_CardIds, list.m_nCardNum);
    }
    void ShowCardPictures() override { Gpio.ShowPictures(this); }
    void UpdateShapes() override {
        panelkit::ShowFlagShapes(Flags);
        Gpio.ShowOutlines(ShapeGpio);
    }
    void PairGpioHeaders(forms::TControl* Sender) override { Gpio.Pair(Gpio.HeaderOf(Sender)); }
    bool IsDefaultGpioSetting() const override { return m_Board.templatePanel && Gpio.IsDefaultSetting(); }

    // The handlers the controls' events run.
    void CheckBoxClick(forms::TControl*) { UpdateShapes(); }
    void ComboBoxGpioChange(forms::TControl* Sender) {
        PairGpioHeaders(Sender);
        ShowCardPictures();
        UpdateShapes();
    }

protected:
    bool PrefixChecks(std::string& message) override { return Gpio.CheckPrefixes(message, m_Board.templatePanel); }
    // The template panels pair the headers once more after the record is shown.
    void AfterConfigToControls() override {
        if (m_Board.templatePanel) PairGpioHeaders(Gpio.slot[0].combo);
    }
    std::string ReminderText() override {
        return panelkit::FlagTicked(Flags, m_Board.flags, m_Board.hpsFlag) ? HpsReminder() : std::string();
    }
    // Both headers step together over the card list; the 80-pin card goes
    // without prefixes, every other card with one per header.
    TBatchPlan BatchPlan() override {
        if (!m_Board.batchFormat) return {};
        const auto& list = *this->m_pSetting;
        TBatchStage both{{Gpio.slot[0].combo, Gpio.slot[1].combo},
                         {Gpio.slot[0].prefix, Gpio.slot[1].prefix},
                         list.m_CardIds,
                         list.m_nCardNum,
                         1,
                         m_Board.batchFormat,
                         {{"GPIO_0_", "GPIO_1_"}, true}};
        return {true, {both}};
    }
    void BuildBoard(TMainBoard* board, const R& record) override { m_Board.build(board, &record); }
    std::string RecordCardsError(const R& record) override {
        return GpioHeaderCardsError(record.nGpioDaughterId, m_Board.eightyPinPair);
    }
    std::string AttachCards(TMainBoard* board, const R& record) override {
        const std::string prefixes[2] = {FieldText(record.szGpioPrefixName[GPIO_0]),
                                         FieldText(record.szGpioPrefixName[GPIO_1])};
        return AttachGpioHeaderCards(board, record.nGpioDaughterId, prefixes, m_Board.templatePanel);
    }

private:
    static TPanelVariants FamilyVariants(const TGpioPairBoard<R>& board) {
        if (board.templatePanel)
            return TemplatePanelVariants(board.boardFolder, TButtonUse::Bound, board.batchFormat != nullptr);
        TPanelVariants v{board.boardFolder};
        v.savePoint = TSavePoint::Destructor;
        v.changeMainBoard = TButtonUse::Bound;
        return v;
    }

    void CreateControls() {
        using namespace forms;
        this->CreatePanelForm("", m_Board.formCaption, m_Board.clientWidth, m_Board.clientHeight);
        // Every outline lies on the picture: the panel is the picture's size.
        const int boardHeight = PictureHeight();

        // Left: the logos, the board with its outlines, the buttons.
        // Both logos fill the width of the narrowest picture (360) but for a
        // few pixels' gap.
        using TLogos = panelkit::TBoardSide::TLogos;
        this->CreatePanelLogos(m_Board.chipLogo ? TLogos::Both : TLogos::MakerOnly, 8, 4);
        if (this->ImageAltera) this->ImageAltera->SetName("ImageAltera");
        this->ImageVelmora->SetName("ImageVelmora");
        LabelTitle = this->template Create<TLabel>();
        LabelTitle->SetName("LabelBoardName");
        LabelTitle->SetCaption(m_Board.title);
        // A template panel's board name stands in bold 24 pixels over its picture.
        const int top = m_Board.templatePanel ? 90 : 78;
        LabelTitle->SetFont({"", m_Board.templatePanel ? 24 : 0, true, clBlack});
        LabelTitle->SetBounds(8, 54, PictureWidth(), top - 58);
        PanelBoard = this->template Create<TPanel>();
        if (m_Board.boardPanelName) PanelBoard->SetName(m_Board.boardPanelName);
        PanelBoard->SetBevelOuter(TBevelKind::None);
        PanelBoard->SetBounds(8, top, PictureWidth(), boardHeight);
        this->ImageBoard = PanelBoard->template Create<TImage>();
        this->ImageBoard->SetName("ImageBoard");
        this->ImageBoard->SetBounds(0, 0, PictureWidth(), PictureHeight());
        this->ImageBoard->LoadPicture(m_Board.picture);
        auto outline = [this](const std::string& part) {
            TShape* s = panelkit::PartOutline(PanelBoard, m_Board.picture, part);
            s->SetName("Shape" + part);
            s->SetPenWidth(m_Board.penWidth);
            return s;
        };
        // The layout's own dotted lines stand where the picture's table puts them.
        for (const char* part : m_Board.fixedOutlines) {
            TShape* s = outline(part);
            const panelkit::TPlace p = panelkit::PartPlace(m_Board.picture, part);
            s->SetBounds(p.x, p.y, p.w, p.h);
            s->SetPen({clYellow, 1, TPenStyle::Dot});
        }
        {
            TLayout lay(this, 8, top + boardHeight + 12);
            lay.Columns({114, 114, 114}).RowHeight(30).RowGap(8);
            this->CaptionButtonsWithoutDots();
            if (m_Board.templatePanel) {
                lay.Row({this->ButtonSave, this->ButtonLoad, this->ButtonGen})
                    .Row({{this->ButtonMainBoardSelect, 0, 2}, this->ButtonExit});
            } else {
                lay.Row({this->ButtonLoad, this->ButtonSave, this->ButtonGen})
                    .Row({{this->ButtonMainBoardSelect, 0, 2}, this->ButtonExit});
            }
        }

        // Right: System Configuration with the check boxes and the headers.
        const int width = m_Board.clientWidth - PictureWidth() - 26;
        // A template board's wider picture leaves the group box narrower.
        const int column = m_Board.templatePanel ? (width - 32) / 3 : 124;
        const panelkit::TSystemGroup system =
            panelkit::CreateSystemGroup(this, {.place = {PictureWidth() + 18, 4, width, 10},
                                               .editWidth = 2 * column + 4,
                                               .name = m_Board.templatePanel ? "GroupBox1" : "",
                                               .labelWidth = column,
                                               .columnGap = 4});
        GroupSystem = system.group;
        this->EditProjectName = system.project;
        TLayout lay(GroupSystem, 12, system.bottom + 6);
        lay.Columns({column, column, column}, 4).RowHeight(22).RowGap(3);
        panelkit::CreateFlagBoxes(
            GroupSystem, Flags, m_Board.flags, [this](TControl* s) { CheckBoxClick(s); }, outline);
        panelkit::LayOutFlagTable(lay, Flags, m_Board.leftColumn);
        Gpio.Create(GroupSystem, 12, lay.Bottom() + 10);
        for (int n = 0; n < 2; ++n) {
            Gpio.slot[n].combo->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
            ShapeGpio[n] = outline("Gpio" + std::to_string(n));
        }
        TLayout fit(GroupSystem, 12, Gpio.slot[1].picture->Top() + Gpio.slot[1].picture->Height());
        fit.FitParent(10);
    }

    int PictureWidth() const { return m_Board.pictureWidth; }
    int PictureHeight() const { return m_Board.pictureHeight; }
    const TGpioPairBoard<R>& m_Board;
};
