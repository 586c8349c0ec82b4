// Good or poor at a knowledge or a language, for the character and its target.
#include <string>
#include <tuple>

#include "premise/premise_world_fixture.h"

namespace velmora::test {
namespace {

// Checks that experience in a knowledge or a language is sorted into poor, middling and good.
// Character 1 is asked throughout, about itself or about its target 2, depending on whose record
// the loop changed. A row names one skill and its four ids in full, because the spellings are too
// irregular to be built from a stem.
class LevelPremises : public PremiseWorld {
 protected:
  void SetUp() override {
    add(1);
    add(2);
    target(1, 2);
  }
};

TEST_F(LevelPremises, ExperienceBandsOfKnowledgeAndLanguage) {
  // (field, id, high id, low id): spot rows across both tables, irregular ids included.
  struct Row {
    bool language;
    int skill;
    const char* high;
    const char* low;
    const char* target_high;
    const char* target_low;
  };
  // The irregular spelling need not carry over to the target form: "ceremont" appears in the
  // character's own low id but not in the target's, whereas "perform" appears in both low ids.
  const Row rows[] = {
      {false, 38, "mathematics_skills_is_height", "mathematics_skills_is_low", "target_mathematics_skills_is_height",
       "target_mathematics_skills_is_low"},
      {false, 32, "mechanics_skills_is_height", "mechanics_skills_is_low", "target_mechanics_skills_is_height",
       "target_mechanics_skills_is_low"},
      {false, 50, "mycology_skills_is_height", "mycology_skills_is_low", "target_mycology_skills_is_height",
       "target_mycology_skills_is_low"},
      {false, 11, "performance_skills_is_height", "perform_skills_is_low", "target_performance_skills_is_height",
       "target_perform_skills_is_low"},
      {false, 30, "ceremony_skills_is_height", "ceremont_skills_is_low", "target_ceremony_skills_is_height",
       "target_ceremony_skills_is_low"},
      {false, 0, "ethic_is_height", "ethic_is_low", "target_ethic_is_height", "target_ethic_is_low"},
      {true, 0, "chinese_skills_is_height", "chinese_skills_is_low", "target_chinese_skills_is_height",
       "target_chinese_skills_is_low"},
      {true, 11, "old_sinitic_skills_is_height", "old_sinitic_skills_is_low", "target_old_sinitic_skills_is_height",
       "target_old_sinitic_skills_is_low"},
  };
  for (const Row& row : rows)
    for (int owner : {1, 2}) {
      const char* high = owner == 1 ? row.high : row.target_high;
      const char* low = owner == 1 ? row.low : row.target_low;
      // The reference makes the writes below reach the record itself. It also needs both maps to
      // have the same type, or the conditional would yield a temporary.
      auto& field = row.language ? at(owner).language : at(owner).knowledge;
      field.clear();
      // Never learned: poor, not good.
      EXPECT_EQ(eval(high, 1), 0) << high;
      EXPECT_EQ(eval(low, 1), 1) << low;
      // Values sit on the edges of the bands: below 1000 is poor, 1000 up to just under 5000 is
      // neither, and 5000 or more is good.
      for (auto [experience, is_high, is_low] :
           {std::tuple{0.0, 0, 1}, {999.0, 0, 1}, {1000.0, 0, 0}, {4999.0, 0, 0}, {5000.0, 1, 0}, {10000.0, 1, 0}}) {
        field[row.skill] = experience;
        EXPECT_EQ(eval(high, 1), is_high) << high << " at " << experience;
        EXPECT_EQ(eval(low, 1), is_low) << low << " at " << experience;
      }
      // Another skill's entry is not this one's.
      field.clear();
      // The neighbour's 10000 would count as good if the premise read the wrong key, for example
      // 39 in place of 38.
      field[row.skill + 1] = 10000;
      EXPECT_EQ(eval(high, 1), 0) << high;
    }
  // The regular spellings of the irregular ids do not exist.
  for (const char* absent : {"performance_skills_is_low", "ceremony_skills_is_low", "target_ceremont_skills_is_low",
                             "target_performance_skills_is_low"})
    EXPECT_FALSE(registry.handle_premise_data.contains(absent)) << absent;
}

}  // namespace
}  // namespace velmora::test
