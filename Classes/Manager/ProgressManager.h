#pragma once
// The player's progress as conditions: one Condition record per row of
// "Condition.csv", completing and saving, the choice of the current hint and
// its reward, the new-game reset and the reset of the gull hunt.
#include "engine/Engine.h"

class Condition;
class Hint;

class ProgressManager : public engine::Node {
public:
    // The ids of "Condition.csv".
    enum ConditionType : int {
        TUTORIAL = 2001,
        KITCHEN_BOTTLE = 2002,
        BOX = 2003,
        UNUSED_2004 = 2004,
        DOOR_DIALS = 2005,
        BIRD_CAGE = 2006,
        BATHROOM_BOTTLE = 2007,
        SWIMMING_GAME = 2008,
        HIT_GAME = 2009,
        REMOTE_BLINDS = 2010,
        LIVING_PENGUIN = 2011,
        VOLUME_PUZZLE = 2012,
        FAUCET = 2013,
        DOOR_LOCK = 2014,
        SETTING_FLOOR = 2015,
        GULL_ISLAND = 2016,
        FLASHLIGHT_BATTERY = 2017,
        GAME_CLEAR = 2018,
    };
    static constexpr int FIRST_CONDITION_ID = 2001;

    static ProgressManager* getInstance();

    // The record at row position type - 2001; null (and a log line) for an id
    // outside the table.
    Condition* getCondition(ConditionType type) const;
    // Completes the condition and saves every table.
    void complateCondition(ConditionType type);

    // The first hint, in table order, none of whose references holds; the last
    // hint when every one has a reference that holds; null (logged) when the
    // hint table has no hints. Released at the end of the frame.
    Hint* getHint();
    // Opens the current hint, shows it and saves.
    void provideIncentive();

    // A new game: clears every flag of the three tables, the item values of
    // the store and the puzzle positions; keeps the volumes and first-run flag.
    void resetAllData();
    // Clears the hidden-gull hunt (items above 1021, conditions above 2100).
    void resetGingerBread();

    const engine::RetainVector<Condition>& getConditions() const { return conditions_; }

protected:
    ProgressManager() = default;
    bool init() override;

private:
    engine::RetainVector<Condition> conditions_;
};
