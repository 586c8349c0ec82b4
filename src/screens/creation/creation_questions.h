#pragma once
// What the new player is asked: the checks on a typed name, and the personal questions with
// what each answer does to the player's record.
#include <string>
#include <vector>

#include "core/world_fwd.h"

namespace velmora {

// Names and nicknames are typed into the input line, at most this many columns wide.
inline constexpr int kPlayerNameColumns = 10;

enum class NameRefusal { kNone, kDigits, kReserved, kTaken };

// Why a typed name (or, without `check_taken`, a nickname) is refused. Digits alone would be
// read as the number of a choice; a text of the catalogue (translated or source, the empty
// text included) would be read as a command; a name already handed out would make two
// characters indistinguishable.
NameRefusal judge_player_name(const Cache& cache, const std::string& text, bool check_taken);
// The message for a refusal, translated, with its line feed where the game has one.
std::string name_refusal_message(NameRefusal refusal, bool nickname);

// A personal question: what it sets and the texts it shows. The prompt holds
// "{character_nick_name}".
struct CreationQuestion {
  enum class Kind { kAge, kWeight, kNature };
  Kind kind = Kind::kNature;
  int nature_id = 0;  // for kNature
  std::string prompt;
  std::vector<std::string> answers;
};

// Every question that may be drawn, translated, in their fixed order.
std::vector<CreationQuestion> creation_questions();
// How many of them one new player is asked.
inline constexpr int kAskedQuestions = 10;
// Indexes into creation_questions(): kAskedQuestions drawn without repetition, in the drawn
// order (all of them when there are fewer).
std::vector<int> draw_creation_questions(int question_count);

// Applies answer number `answer` of `question` to the player's record. Age: a whole age of
// age template `answer`. Weight: weight template `answer`. Nature: with U uniform in 0..100,
// the first answer gives U and the second |U - 50|, so a "no" never lands above 50.
void apply_creation_answer(Character& player, const CreationQuestion& question, int answer);

}  // namespace velmora
