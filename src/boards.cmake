# The boards' sources, one line a folder (the kit, the families, each board, the registry).
# Core: records, definitions, locations, settings classes, the kit and the board-blocks table;
# no forms, no Qt. Panels: the forms layer (the panel kit, the family panels, each board's panel).
# A file added to a folder is added here to the list of its layer.
set(boards_core_src
    kit/CardRules.cpp kit/ClockChipBlocks.cpp kit/DDR2_SODIMM_112.cpp kit/DefinitionKit.cpp kit/HpsPins.cpp
        kit/HsmcVoltage.cpp kit/Reminders.cpp kit/TemplateSdcBlocks.cpp
    gpio_hsmc/GpioHsmcBoard.cpp
    two_header/SpindraTwins.cpp
    max10/Max10Boards.cpp
    si5340/Si5340Blocks.cpp
    stratix_v/EXTRA_S5.cpp stratix_v/StratixVBoard.cpp stratix_v/StratixVGroups.cpp
    brenvik/CONFIG_BRENVIK.cpp brenvik/CONFIG_BRENVIK_LOCATIONS.cpp
    calvenna/CONFIG_CALVENNA.cpp calvenna/CONFIG_CALVENNA_LOCATIONS.cpp
    cendrow/CONFIG_CENDROW.cpp cendrow/CONFIG_CENDROW_LOCATIONS.cpp
    drevalt/CONFIG_DREVALT.cpp
    fennick/CONFIG_FENNICK.cpp fennick/CONFIG_FENNICK_LOCATIONS.cpp
    frisande/CONFIG_FRISANDE.cpp frisande/CONFIG_FRISANDE_LOCATIONS.cpp frisande/ConfigFrisande.cpp
    gallowyn/CONFIG_GALLOWYN.cpp gallowyn/CONFIG_GALLOWYN_LOCATIONS.cpp
    gorrivent/CONFIG_GORRIVENT.cpp gorrivent/ConfigGorrivent.cpp
    holvenne/CONFIG_HOLVENNE.cpp holvenne/CONFIG_HOLVENNE_LOCATIONS.cpp
    junivar/CONFIG_JUNIVAR.cpp junivar/CONFIG_JUNIVAR_LOCATIONS.cpp
    kelmarin/CONFIG_KELMARIN.cpp kelmarin/CONFIG_KELMARIN_LOCATIONS.cpp
    ketterin/CONFIG_KETTERIN.cpp ketterin/CONFIG_KETTERIN_LOCATIONS.cpp
    lavenrod/CONFIG_LAVENROD.cpp lavenrod/CONFIG_LAVENROD_LOCATIONS.cpp lavenrod/ConfigLavenrod.cpp
    lumbrin/CONFIG_LUMBRIN.cpp lumbrin/CONFIG_LUMBRIN_LOCATIONS.cpp
    malvoro/CONFIG_MALVORO.cpp malvoro/CONFIG_MALVORO_LOCATIONS.cpp malvoro/ConfigMalvoro.cpp
    marrick/CONFIG_MARRICK.cpp marrick/CONFIG_MARRICK_LOCATIONS.cpp
    morvast/CONFIG_MORVAST.cpp morvast/CONFIG_MORVAST_LOCATIONS.cpp
    orvale/CONFIG_ORVALE.cpp orvale/CONFIG_ORVALE_LOCATIONS.cpp
    ostrivo/CONFIG_OSTRIVO.cpp
    pastovin/CONFIG_PASTOVIN.cpp pastovin/CONFIG_PASTOVIN_LOCATIONS.cpp
    pellavo/CONFIG_PELLAVO.cpp pellavo/CONFIG_PELLAVO_LOCATIONS.cpp
    pravelle/CONFIG_PRAVELLE.cpp pravelle/CONFIG_PRAVELLE_LOCATIONS.cpp
    quasset/CONFIG_QUASSET.cpp quasset/CONFIG_QUASSET_LOCATIONS.cpp
    ressik/CONFIG_RESSIK.cpp ressik/CONFIG_RESSIK_LOCATIONS.cpp
    rusketh/CONFIG_RUSKETH.cpp rusketh/CONFIG_RUSKETH_LOCATIONS.cpp
    skellan/CONFIG_SKELLAN.cpp skellan/CONFIG_SKELLAN_LOCATIONS.cpp
    sorrevan/CONFIG_SORREVAN.cpp sorrevan/CONFIG_SORREVAN_LOCATIONS.cpp sorrevan/ConfigSorrevan.cpp
    spindra/CONFIG_SPINDRA.cpp spindra/CONFIG_SPINDRA_LOCATIONS.cpp
    threnvik/CONFIG_THRENVIK.cpp threnvik/CONFIG_THRENVIK_LOCATIONS.cpp
    tindrel/CONFIG_TINDREL.cpp tindrel/CONFIG_TINDREL_LOCATIONS.cpp
    tovrelle/CONFIG_TOVRELLE.cpp tovrelle/CONFIG_TOVRELLE_LOCATIONS.cpp
    vornel/CONFIG_VORNEL.cpp vornel/CONFIG_VORNEL_LOCATIONS.cpp
    wendaro/CONFIG_WENDARO.cpp wendaro/CONFIG_WENDARO_LOCATIONS.cpp
    registry/BoardBlocks.cpp
)
set(boards_panel_src
    kit/panel/BoardPanelFrame.cpp kit/panel/PanelCards.cpp kit/panel/PanelClockChipCombos.cpp
        kit/panel/PanelHsmcVoltage.cpp
        kit/panel/PanelKit.cpp kit/panel/PanelOscillatorCheck.cpp kit/panel/PanelRecordUses.cpp
        kit/panel/PanelSlotRows.cpp kit/panel/ProjectDialog.cpp
    max10/BoardPanelMax10.cpp
    ambrevel/UI_AMBREVEL.cpp
    brenvik/UI_BRENVIK.cpp
    calvenna/UI_CALVENNA.cpp
    cendrow/UI_CENDROW.cpp
    drevalt/UI_DREVALT.cpp
    fennick/UI_FENNICK.cpp
    frisande/UI_FRISANDE.cpp
    gallowyn/UI_GALLOWYN.cpp gallowyn/UnitGPIO.cpp
    gorrivent/UI_GORRIVENT.cpp
    holvenne/UI_HOLVENNE.cpp
    junivar/UI_JUNIVAR.cpp
    kelmarin/UI_KELMARIN.cpp
    ketterin/UI_KETTERIN.cpp
    lavenrod/UI_LAVENROD.cpp
    lumbrin/UI_LUMBRIN.cpp
    malvoro/UI_MALVORO.cpp
    marrick/UI_MARRICK.cpp
    morvast/UI_MORVAST.cpp
    nimbrel/UI_NIMBREL.cpp
    orvale/UI_ORVALE.cpp
    ostrivo/UI_OSTRIVO.cpp
    pastovin/UI_PASTOVIN.cpp
    pellavo/UI_PELLAVO.cpp
    pravelle/UI_PRAVELLE.cpp
    quasset/UI_QUASSET.cpp
    ressik/UI_RESSIK.cpp
    rusketh/UI_RUSKETH.cpp
    skellan/UI_SKELLAN.cpp
    sorrevan/UI_SORREVAN.cpp
    spindra/UI_SPINDRA.cpp
    threnvik/UI_THRENVIK.cpp
    tindrel/UI_TINDREL.cpp
    tovrelle/UI_TOVRELLE.cpp
    vornel/UI_VORNEL.cpp
    wendaro/UI_WENDARO.cpp
)
list(TRANSFORM boards_core_src PREPEND ${CMAKE_CURRENT_LIST_DIR}/boards/)
list(TRANSFORM boards_panel_src PREPEND ${CMAKE_CURRENT_LIST_DIR}/boards/)
