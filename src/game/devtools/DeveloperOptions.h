#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Module.h"
#include "engine/scene/Signal.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct UserRecord;

/// The cheats and test commands that the debug panel lists. Those that touch the profile wait for it to be loaded.
class DeveloperOptions : public Module {
public:
    /// One line of the panel: a command, or else a number with a stepper.
    struct Entry {
        const char* category;
        const char* name;
        std::function<void()> command{};
        int* value = nullptr;
        /// The stepper's range.
        int min = 0;
        int max = 0;
        int step = 1;
        /// What setting the number holds it at, whatever the stepper's range.
        int lowest = 0;
        /// Setting it raises `PropertyChanged`.
        bool announced = true;
    };

    static DeveloperOptions& Current() { return Use<DeveloperOptions>(); }

    DeveloperOptions();

    /// In the panel's order.
    const std::vector<Entry>& Entries() const { return _entries; }
    /// Sets a number, no lower than its `lowest`. It reaches the profile only through its command.
    void SetValue(const Entry& entry, long long value);
    /// Reads the player's values afresh when the panel opens.
    void OnPanelVisibilityChanged(bool visible);

    Signal<std::string_view> PropertyChanged;

private:
    void OnPropertyChanged(std::string_view name);
    void SetCoins() const;
    void SetGems() const;
    void SetRank() const;
    void SetRating() const;
    void SetSkillPoints() const;
    void SetKeys() const;
    void AddCards() const;

    std::vector<Entry> _entries;
    int _coins = 0;
    int _gems = 0;
    int _skillPoints = 0;
    int _keys = 0;
    int _rating = 0;
    int _rank = 0;
    int _cardItemId = 1;
    int _cardCount = 1;
};

}  // namespace Quorval
