// What the calendar's and the quests' services need to know of the slot being loaded, read from the store: their
// handlers of load_save run before Master has taken the slot's values.
#pragma once

namespace game {

class Master;
class TesselSaver;
class TimeManager;

// The slot was saved by an ascension that is now being finished.
bool slot_just_ascended(const TesselSaver& saver, const Master& master);
// Today is a later day than the one the slot was last left (or saved) on. False for a new slot and for a clock set
// back; a clock set forward answers yes once, since the leave time written afterwards never moves back.
bool new_day_since_slot_left(const TesselSaver& saver, const Master& master, const TimeManager& time);

}  // namespace game
