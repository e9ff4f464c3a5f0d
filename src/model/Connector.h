#pragma once
// A named group of pins: an on-board group, a master connector, or the pins
// of a card before they are merged onto a master. The pin list is
// positional: entry k (from 1) is position k, null where no pin is.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/Pin.h"

enum : uint8_t {
    CONNECTOR_NONE = 0,
    CONNECTOR_HSMC = 1,
    CONNECTOR_TARVEL = 2,
    CONNECTOR_GPIO40 = 3,
    CONNECTOR_GPIO80 = 4,
    CONNECTOR_DDR2_SODIMM = 5,
    CONNECTOR_DDR3_SODIMM = 6,
    CONNECTOR_FMC_HPC = 7,
    CONNECTOR_FMC_LPC = 8,
    CONNECTOR_DRELL_2x6 = 9,
};

// Number of positions of a connector type (0 for CONNECTOR_NONE).
int ConnectorPositionCount(uint8_t type);
// "HSMC", "TARVEL", "GPIO", ...; CONNECTOR_NONE or an unknown code is an internal error.
std::string ConnectorTypeName(uint8_t type);
// The HSMC position (1..160) an HSMC card puts at a Tarvel position (1..180), or -1.
int TarvelToHsmcPin(int tarvelPosition);

// The pins of a connector that are ports of the design (a used direction),
// in list order: the one walk of every writer and check of a project. The
// list must not change while it is walked.
class TUsedPins {
public:
    using TList = std::vector<std::unique_ptr<TPin>>;
    class iterator {
    public:
        iterator(const TList& list, size_t place) : list_(&list), place_(place) { Skip(); }
        const TPin& operator*() const { return *(*list_)[place_]; }
        const TPin* operator->() const { return (*list_)[place_].get(); }
        iterator& operator++() {
            ++place_;
            Skip();
            return *this;
        }
        bool operator==(const iterator& o) const { return place_ == o.place_; }
        // The pin's 0-based place in the connector's list.
        int Place() const { return static_cast<int>(place_); }

    private:
        void Skip() {
            while (place_ < list_->size() && !IsUsed((*list_)[place_].get())) ++place_;
        }
        static bool IsUsed(const TPin* p) { return p && IsUsedDirection(p->GetDirection()); }
        const TList* list_;
        size_t place_;
    };
    explicit TUsedPins(const TList& list) : list_(list) {}
    iterator begin() const { return {list_, 0}; }
    iterator end() const { return {list_, list_.size()}; }
    bool empty() const { return begin() == end(); }

private:
    const TList& list_;
};

class TConnector {
public:
    TConnector(const std::string& name, const std::string& description, uint8_t type, int32_t daughterId);
    virtual ~TConnector();
    TConnector(const TConnector&) = delete;
    TConnector& operator=(const TConnector&) = delete;

    void SetName(const std::string& v) {
        if (m_Name != v) m_Name = v;
    }
    const std::string& GetName() const { return m_Name; }
    void SetDescription(const std::string& v) {
        if (m_Description != v) m_Description = v;
    }
    const std::string& GetDescription() const { return m_Description; }
    void SetType(uint8_t v) {
        if (m_Type != v) m_Type = v;
    }
    uint8_t GetType() const { return m_Type; }
    void SetDaughterType(uint8_t v) {
        if (m_DaughterType != v) m_DaughterType = v;
    }
    uint8_t GetDaughterType() const { return m_DaughterType; }
    void SetKind(int32_t v) {
        if (m_nKind != v) m_nKind = v;
    }
    int32_t GetKind() const { return m_nKind; }
    void SetIndex(int32_t v) {
        if (m_nIndex != v) m_nIndex = v;
    }
    int32_t GetIndex() const { return m_nIndex; }
    int32_t GetDaughterId() const { return m_nDaughterId; }

    // Appends an entry (null for an empty position); returns its 0-based place.
    int AddPin(std::unique_ptr<TPin> pin);
    int AddPin(TPin* pin) { return AddPin(std::unique_ptr<TPin>(pin)); }
    int PinCount() const { return static_cast<int>(m_pPinList.size()); }
    int ActivePinCount() const;
    // The entry at a 0-based place (null for an empty position); a place
    // outside the list throws std::out_of_range.
    TPin* GetPin(int place) const;
    TUsedPins UsedPins() const { return TUsedPins(m_pPinList); }
    void ClearPins();
    void SortPins();

private:
    std::vector<std::unique_ptr<TPin>> m_pPinList;
    std::string m_Name;
    std::string m_Description;
    uint8_t m_Type;
    uint8_t m_DaughterType = 0;
    int32_t m_nKind = 0;
    int32_t m_nIndex = 0;
    int32_t m_nDaughterId;
};
