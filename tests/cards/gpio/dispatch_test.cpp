// The dispatcher's rows for the GPIO and Drell cards: which map, with which
// IO standard on which board, and what the daughter board is called after.
#include <gtest/gtest.h>

#include <set>

#include "cards/PinMap.h"
#include "model/DaughterBoard.h"
#include "model/MainBoard.h"

namespace {

// What the dispatcher is expected to do with one card: the connector type it builds and where the
// IO standard of its pins comes from.
struct CardCase {
    uint8_t id;
    uint8_t type;
    bool headerStandard;  // takes the board's header standard; else its own 8
};

// Has to stay in step with the GPIO routes, because the first test compares the two sizes. A card
// added to one needs its row in the other.
const CardCase kCards[] = {
    {DAUGHTER_POMRET_GPIO, CONNECTOR_GPIO80, true},      {DAUGHTER_OVREK, CONNECTOR_GPIO40, true},
    {DAUGHTER_PAVLET, CONNECTOR_GPIO40, true},           {DAUGHTER_DOVRIK, CONNECTOR_GPIO40, false},
    {DAUGHTER_DOVRIK_NATIVE, CONNECTOR_GPIO40, false},   {DAUGHTER_QENBY, CONNECTOR_GPIO40, false},
    {DAUGHTER_GAVREL, CONNECTOR_GPIO40, false},          {DAUGHTER_ORRICK, CONNECTOR_GPIO40, true},
    {DAUGHTER_ZANDREL, CONNECTOR_GPIO40, false},         {DAUGHTER_ORRICK2, CONNECTOR_GPIO40, true},
    {DAUGHTER_ROVANNA, CONNECTOR_GPIO40, false},         {DAUGHTER_POISEL, CONNECTOR_GPIO40, false},
    {DAUGHTER_GRISK, CONNECTOR_GPIO40, false},           {DAUGHTER_TOLVANE, CONNECTOR_GPIO40, false},
    {DAUGHTER_ARDUINO_DIGITAL, CONNECTOR_GPIO40, false}, {DAUGHTER_DRELL_DEFAULT, CONNECTOR_DRELL_2x6, false},
    {DAUGHTER_VENSIL_DRELL, CONNECTOR_DRELL_2x6, false}, {DAUGHTER_HARREL_GPIO, CONNECTOR_GPIO40, true},
};

}  // namespace

TEST(GpioCardDispatch, EachCardHasExactlyOneRoute) {
    // A multiset keeps duplicates, so an id routed twice, in one table or in two different ones,
    // gives a count of 2 and fails. A plain set would hide that.
    std::multiset<int> ids;
    for (auto table : {GenericCardRoutes(), GpioCardRoutes(), HsmcCardRoutes(), FmcTarvelCardRoutes()})
        for (const CardRoute& r : table) ids.insert(r.id);
    for (const CardCase& c : kCards) EXPECT_EQ(ids.count(c.id), 1u) << int(c.id);
    // The count above covers only the cards listed here. Equal sizes also rule out a GPIO route
    // for a card this table does not know.
    EXPECT_EQ(GpioCardRoutes().size(), std::size(kCards));
}

TEST(GpioCardDispatch, BoardDecidesTheHeaderStandard) {
    // The Gallowyn and Brenvik headers run at 3.0 V, the Malvoro's at 2.5 V;
    // elsewhere the caller's standard holds.
    struct Board {
        uint8_t id;
        uint8_t given;
        uint8_t header;
    };
    // For the first three boards the given standard differs from the header's, so handing the
    // argument straight through would fail. The last two give 6 and 3, which differ from the fixed
    // 8 of the other cards.
    const Board boards[] = {{MAINBOARD_GALLOWYN, 8, 39},
                            {MAINBOARD_BRENVIK, 6, 39},
                            {MAINBOARD_MALVORO, 8, 6},
                            {MAINBOARD_LUMBRIN, 6, 6},
                            {MAINBOARD_FRISANDE, 3, 3}};
    for (const Board& b : boards) {
        for (const CardCase& c : kCards) {
            SCOPED_TRACE(testing::Message() << "card " << int(c.id) << " board " << int(b.id));
            TDaughterBoard d;
            ASSERT_TRUE(d.BuildCard(c.id, b.id, 0, b.given, ""));
            EXPECT_EQ(d.GetType(), c.type);
            EXPECT_EQ(d.PinCount(), ConnectorPositionCount(c.type));
            EXPECT_EQ(d.GetName(), BoardName(c.id));
            EXPECT_EQ(d.GetDescription(), DaughterDescription(c.id));
            // On Gallowyn, given 8, Pavlet follows the header and gets 39, while Dovrik keeps 8.
            // On Frisande, given 3, Pavlet gets 3 and Dovrik still 8.
            const uint8_t expected = c.headerStandard ? b.header : 8;
            // GetPin counts from 0, whereas the positions in the map tables count from 1. An empty
            // slot yields null and has no standard to compare.
            for (int i = 0; i < d.PinCount(); ++i) {
                const TPin* p = d.GetPin(i);
                if (p) {
                    EXPECT_EQ(p->GetIOStandard(), expected) << p->GetName();
                }
            }
        }
    }
}

TEST(GpioCardDispatch, CatalogueNamesTheFilledBoard) {
    // One object serves all three builds on purpose. If pins of an earlier build stayed, the count
    // would exceed 40 after the second and 8 after the third. The builds also have to succeed with
    // a null last argument.
    TDaughterBoard d;
    ASSERT_TRUE(d.BuildCard(DAUGHTER_PAVLET, MAINBOARD_GALLOWYN, 0, 8, nullptr));
    EXPECT_EQ(d.GetName(), "Pavlet - 4.3\" LCD and Touch");
    ASSERT_TRUE(d.BuildCard(DAUGHTER_HARREL_GPIO, MAINBOARD_GALLOWYN, 0, 8, nullptr));
    EXPECT_EQ(d.GetName(), "Harrel-GPIO");
    EXPECT_EQ(d.PinCount(), 40);  // the second build starts from an empty board
    ASSERT_TRUE(d.BuildCard(DAUGHTER_VENSIL_DRELL, MAINBOARD_PRAVELLE, 0, 8, nullptr));
    EXPECT_EQ(d.GetType(), CONNECTOR_DRELL_2x6);
    EXPECT_EQ(d.PinCount(), 8);
}
