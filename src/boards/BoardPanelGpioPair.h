#pragma once
// The one panel of the boards with two GPIO headers and an 80-pin pair
// (boards/GpioPairBoard.h): a template over the board's record, laid out and
// bound from the board's table. A board's panel is this template with its
// table (UI_VORNEL.h and its siblings).
//
// Frame variants of the family: the layout's colour, default.cfg saved in
// the destructor, no load message, no success box, no Default Setting,
// Change Main Board bound, no batch; the GPIO prefix checks. The boards of
// the template pattern (the SoC boards) take the panels' own colour, save
// default.cfg at close and show the success box with the HPS reminder after
// it.
#include <cstring>
#include <string>
#include <vector>

#include "boards/BoardPanelFrame.h"
#include "boards/GpioPairBoard.h"
#include "boards/PanelKit.h"
#include "boards/Reminders.h"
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
    ~TGpioPairPanel() override {
        if (!m_Board.templatePanel) this->DestructorSavePoint();
    }

    const TGpioPairBoard<R>& Board() const { return m_Board; }

    forms::TImage* ImageAltera = nullptr;
    forms::TImage* ImageVelmora = nullptr;
    forms::TLabel* LabelTitle = nullptr;
    forms::TPanel* PanelBoard = nullptr;
    forms::TImage* ImageBoard = nullptr;
    forms::TGroupBox* GroupSystem = nullptr;
    // One per row of the board's flags, in its order: the check box and the
    // outlines that follow it.
    std::vector<forms::TCheckBox*> CheckBoxes;
    std::vector<std::vector<forms::TShape*>> FlagShapes;
    panelkit::TGpioHeaders Gpio;
    forms::TShape* ShapeGpio[2] = {};

    void SetDefaults(R& config) override {
        std::memset(&config, 0, sizeof config);
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, m_Board.projectName);
        for (const auto& f : m_Board.flags) config.*f.flag = f.ticked ? 1 : 0;
    }
    bool ControlsToConfig(R& config) override {
        config.BoardId = m_Board.boardId;
        config.Size = sizeof config;
        SetFieldText(config.szProjectName, this->EditProjectName->Text());
        for (size_t k = 0; k < m_Board.flags.size(); ++k) config.*m_Board.flags[k].flag = CheckBoxes[k]->Checked();
        Gpio.ToRecord(config.nGpioDaughterId, config.szGpioPrefixName);
        return true;
    }
    void ConfigToControls(const R& config) override {
        this->EditProjectName->SetText(FieldText(config.szProjectName));
        for (size_t k = 0; k < m_Board.flags.size(); ++k) CheckBoxes[k]->SetChecked(config.*m_Board.flags[k].flag != 0);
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
        for (size_t k = 0; k < CheckBoxes.size(); ++k)
            for (forms::TShape* s : FlagShapes[k]) s->SetVisible(CheckBoxes[k]->Checked());
        Gpio.ShowOutlines(ShapeGpio);
    }
    void PairGpioHeaders(forms::TControl* Sender) override { Gpio.Pair(Gpio.HeaderOf(Sender)); }
    // The template pattern: both headers on GPIO Default without prefixes
    // pass the prefix check, and Generate names their buses GPIO_0 and GPIO_1.
    bool IsDefaultGpioSetting() const {
        return m_Board.templatePanel &&
               IsDefaultGpio(Gpio.Card(0), Gpio.slot[0].prefix->Text(), Gpio.Card(1), Gpio.slot[1].prefix->Text());
    }

    // Published handlers.
    void CheckBoxClick(forms::TControl*) { UpdateShapes(); }
    void ComboBoxGpioChange(forms::TControl* Sender) {
        PairGpioHeaders(Sender);
        ShowCardPictures();
        UpdateShapes();
    }

protected:
    bool PrefixChecks(std::string& message) override { return IsDefaultGpioSetting() || Gpio.CheckPrefixes(message); }
    void BuildBoard(TMainBoard* board, const R& record) override { m_Board.build(board, &record); }
    std::string RecordCardsError(const R& record) override {
        return GpioHeaderCardsError(record.nGpioDaughterId, m_Board.eightyPinPair);
    }
    std::string ReminderText() override {
        for (size_t k = 0; k < m_Board.flags.size(); ++k)
            if (m_Board.hpsFlag && m_Board.flags[k].flag == m_Board.hpsFlag && CheckBoxes[k]->Checked())
                return HpsReminder();
        return {};
    }
    std::string AttachCards(TMainBoard* board, const R& record) override {
        const std::string prefixes[2] = {FieldText(record.szGpioPrefixName[GPIO_0]),
                                         FieldText(record.szGpioPrefixName[GPIO_1])};
        const int8_t* ids = record.nGpioDaughterId;
        if (m_Board.templatePanel && IsDefaultGpio(ids[GPIO_0], prefixes[GPIO_0], ids[GPIO_1], prefixes[GPIO_1]))
            return AttachGpioHeaders(board, ids[GPIO_0], nullptr, ids[GPIO_1], nullptr, true)
                       ? ""
                       : NoPinMapMessage("GPIO_0", DAUGHTER_GPIO_DEFAULT);
        return AttachGpioHeaderCards(board, ids, prefixes);
    }

private:
    static bool IsDefaultGpio(int card0, const std::string& prefix0, int card1, const std::string& prefix1) {
        return card0 == DAUGHTER_GPIO_DEFAULT && card1 == DAUGHTER_GPIO_DEFAULT && prefix0.empty() && prefix1.empty();
    }
    static TPanelVariants Variants(const TGpioPairBoard<R>& board) {
        TPanelVariants v{board.boardFolder};
        v.savePoint = board.templatePanel ? TSavePoint::CloseHandler : TSavePoint::Destructor;
        v.changeMainBoard = TButtonUse::Bound;
        v.bOwnColour = v.bSuccessBox = board.templatePanel;
        v.reminderPlace = TReminderPlace::AfterSuccess;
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
        const int pictureWidth = m_Board.pictureWidth, pictureHeight = m_Board.pictureHeight;
        // The template layouts frame parts up to the picture's edge: their
        // outlines reach a little beyond it.
        const int boardHeight = pictureHeight + (m_Board.templatePanel ? 4 : 0);
        if (m_Board.templatePanel) {
            this->ButtonSave->SetCaption("Save Setting");
            this->ButtonLoad->SetCaption("Load Setting");
            this->ButtonGen->SetCaption("Generate");
        }

        // Left: the logos, the board with its outlines, the buttons.
        if (m_Board.chipLogo) {
            ImageAltera = this->template Create<TImage>();
            ImageAltera->SetBounds(8, 8, 170, 40);
            ImageAltera->LoadPicture("GALLOWYN_LOGO_CHIP");
        }
        if (ImageAltera) ImageAltera->SetName("ImageAltera");
        ImageVelmora = this->template Create<TImage>();
        ImageVelmora->SetName("ImageVelmora");
        ImageVelmora->SetBounds(m_Board.chipLogo ? 198 : 8, 8, 170, 40);
        ImageVelmora->LoadPicture("GALLOWYN_LOGO_MAKER");
        LabelTitle = this->template Create<TLabel>();
        LabelTitle->SetCaption(m_Board.title);
        LabelTitle->SetFont({"", 0, true, clBlack});
        LabelTitle->SetBounds(8, 54, pictureWidth, 20);
        PanelBoard = this->template Create<TPanel>();
        PanelBoard->SetBevelOuter(TBevelKind::None);
        PanelBoard->SetBounds(8, 78, pictureWidth, boardHeight);
        ImageBoard = PanelBoard->template Create<TImage>();
        ImageBoard->SetBounds(0, 0, pictureWidth, pictureHeight);
        ImageBoard->LoadPicture(m_Board.picture);
        auto outline = [this](const std::string& part) {
            TShape* s = panelkit::PartOutline(PanelBoard, m_Board.picture, part);
            s->SetName("Shape" + part);
            if (m_Board.templatePanel) s->SetPenWidth(3);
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
            TLayout lay(this, 8, 78 + boardHeight + 12);
            lay.Columns({114, 114, 114}).RowHeight(30).RowGap(8);
            lay.Row({this->ButtonLoad, this->ButtonSave, this->ButtonGen})
                .Row({{this->ButtonMainBoardSelect, 0, 2}, this->ButtonExit});
        }

        // Right: System Configuration with the check boxes and the headers.
        GroupSystem = this->template Create<TGroupBox>();
        GroupSystem->SetCaption("System Configuration");
        GroupSystem->SetBounds(pictureWidth + 18, 4, m_Board.clientWidth - pictureWidth - 26, 10);
        auto* labelProject = GroupSystem->Create<TLabel>();
        labelProject->SetCaption("Project Name:");
        this->EditProjectName = GroupSystem->Create<TEdit>();
        TLayout lay(GroupSystem, 12, 26);
        lay.Columns({124, 124, 124}, 4).RowHeight(24).RowGap(6);
        lay.Row({labelProject, {this->EditProjectName, 0, 2}});
        lay.RowHeight(22).RowGap(3).Skip(3);
        for (const auto& f : m_Board.flags) {
            auto* c = GroupSystem->Create<TCheckBox>();
            c->SetName(std::string("CheckBox") + f.control);
            c->SetCaption(f.caption);
            c->SetCursor(TCursor::HandPoint);
            c->OnClick = [this](TControl* s) { CheckBoxClick(s); };
            CheckBoxes.push_back(c);
            std::vector<TShape*> shapes;
            for (const char* part : f.shapes) {
                shapes.push_back(outline(part));
                // An optional part is outlined thin and dotted.
                if (f.optional) shapes.back()->SetPen({clYellow, 1, TPenStyle::Dot});
            }
            FlagShapes.push_back(shapes);
        }
        // Three boxes a row, in the table's order.
        auto box = [this](size_t k) -> TControl* { return k < CheckBoxes.size() ? CheckBoxes[k] : nullptr; };
        for (size_t k = 0; k < CheckBoxes.size(); k += 3) lay.Row({box(k), box(k + 1), box(k + 2)});
        Gpio.Create(GroupSystem, 12, lay.Bottom() + 10);
        for (int n = 0; n < 2; ++n) {
            Gpio.slot[n].combo->OnChange = [this](TControl* s) { ComboBoxGpioChange(s); };
            ShapeGpio[n] = outline("Gpio" + std::to_string(n));
        }
        TLayout fit(GroupSystem, 12, Gpio.slot[1].picture->Top() + Gpio.slot[1].picture->Height());
        fit.FitParent(10);
    }

    const TGpioPairBoard<R>& m_Board;
};
