/*
 * Holds the rules of player creation apart from the screen that asks: which typed names are
 * refused, which questions exist, which of them are drawn and what an answer writes into the
 * record. The position of an answer in its question is the value passed to apply_creation_answer,
 * so the order of the answer texts carries meaning. The draw and the nature values both use random
 * numbers.
 */
#include "screens/creation/creation_questions.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "character/body_model.h"
#include "core/catalogue.h"
#include "core/character_record.h"
#include "core/rng.h"
#include "core/world_tables.h"

namespace velmora {

namespace {

// Decimal digits as the order line accepts them: ASCII and full-width.
bool only_digits(const std::string& text) {
  // An empty text is not a number; judge_player_name refuses it as reserved instead.
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= '0' && c <= '9') {
      ++i;
      continue;
    }
    // U+FF10..U+FF19 is EF BC 90..99.
    if (i + 2 < text.size() && c == 0xEF && static_cast<unsigned char>(text[i + 1]) == 0xBC) {
      // A full-width digit takes three bytes in UTF-8, and the bound above makes sure that all
      // three are there. Both kinds may be mixed, so "1２" still counts as digits only.
      const unsigned char last = static_cast<unsigned char>(text[i + 2]);
      if (last >= 0x90 && last <= 0x99) {
        i += 3;
        continue;
      }
    }
    return false;
  }
  return true;
}

CreationQuestion nature(int nature_id, std::string prompt, std::string yes, std::string no) {
  return {CreationQuestion::Kind::kNature, nature_id, std::move(prompt), {std::move(yes), std::move(no)}};
}

}  // namespace

// The checks run in a fixed order and the first that applies decides the message: a text of digits
// that is also in the catalogue is reported as digits.
NameRefusal judge_player_name(const Cache& cache, const std::string& text, bool check_taken) {
  if (only_digits(text)) return NameRefusal::kDigits;
  const Translator& catalogue = translator();
  if (text.empty() || catalogue.translation_values().count(text) || catalogue.is_source_key(text))
    return NameRefusal::kReserved;
  if (check_taken && npc_name_data(cache).count(text)) return NameRefusal::kTaken;
  return NameRefusal::kNone;
}

std::string name_refusal_message(NameRefusal refusal, bool nickname) {
  switch (refusal) {
    case NameRefusal::kDigits:
      return nickname ? _("角色昵称不能为纯数字，请重新输入") : _("角色名不能为纯数字，请重新输入\n");
    case NameRefusal::kReserved:
      return nickname ? _("角色昵称不能为系统保留字，请重新输入") : _("角色名不能为系统保留字，请重新输入\n");
    case NameRefusal::kTaken:
      // One wording is enough here, as this refusal only arises when the name is checked against
      // those already taken.
      return _("已有角色使用该姓名，请重新输入\n");
    case NameRefusal::kNone:
      break;
  }
  return {};
}

std::vector<CreationQuestion> creation_questions() {
  using Kind = CreationQuestion::Kind;
  // For age and weight the answer's position is the template number, so reordering or inserting
  // answers changes what each one does. For a nature the first answer must be the one that affirms
  // the trait.
  return {
      {Kind::kAge,
       0,
       _("{character_nick_name}是一个小孩子吗？"),
       {_("嘎呜～嘎呜～"), _("才，才不是小孩子！"), _("已经成年了哦～"), _("我也想回到小时候呢～"),
        _("你说什么？我听不清～")}},
      {Kind::kWeight,
       0,
       _("{character_nick_name}对自己的体重有自信吗？"),
       {_("很轻，就像一张纸一样，风一吹就能飘起来。"), _("普普通通，健康的身材。"),
        _("略沉，不过从外表不怎么能够看得出来。"), _("肉眼可辨的比别人要胖很多。"),
        _("人类的极限，看上去像是相扑选手一样。")}},
      nature(0, _("{character_nick_name}是否是一个有话就说，从来不憋在心里的人呢？"), _("是"), _("不是")),
      nature(1, _("{character_nick_name}在参加聚会时，会很自然的融入进人群里吗？"), _("会"), _("不会")),
      nature(2, _("{character_nick_name}有憧憬过未来的人生吗？"), _("有"), _("没有")),
      nature(3, _("承诺过的事情就一定要做到？"), _("会"), _("视情况而定")),
      nature(4, _("考虑问题时会顾及到别人的利益吗？"), _("会"), _("不会")),
      nature(5, _("关心别人的时候会让自己感到快乐？"), _("会"), _("不会")),
      nature(6, _("对于自己的任务，会一丝不苟的去完成吗？"), _("会"), _("不会")),
      nature(7, _("{character_nick_name}是一个即使不会被发现，也绝不弄虚作假的人吗？"), _("当然"), _("不是")),
      nature(8, _("即使在一些很随便的场合，也会表现得很严肃对吗？"), _("会"), _("不会")),
      nature(9, _("{character_nick_name}总是很轻率的做出了决定对吗？"), _("是"), _("不是")),
      nature(10, _("不会轻易的放弃自己的理想？"), _("是"), _("不是")),
      nature(11, _("喜欢多与对{character_nick_name}有利的人交往对吗？"), _("是"), _("不是")),
      nature(12, _("对工作会倾注全部的热情？"), _("是"), _("不是")),
      nature(13, _("{character_nick_name}是一个心直口快，想到什么说什么的人对吗？"), _("是"), _("不是")),
  };
}

std::vector<int> draw_creation_questions(int question_count) {
  // A negative count is treated as zero and gives an empty list.
  std::vector<int> all(static_cast<std::size_t>(std::max(0, question_count)));
  std::iota(all.begin(), all.end(), 0);
  std::shuffle(all.begin(), all.end(), rng());
  // Cutting the shuffled list leaves distinct indexes: of 16 questions 10 remain, of 6 all 6.
  all.resize(std::min<std::size_t>(all.size(), kAskedQuestions));
  return all;
}

void apply_creation_answer(Character& player, const CreationQuestion& question, int answer) {
  switch (question.kind) {
    case CreationQuestion::Kind::kAge:
      player.age = get_age(answer);
      break;
    case CreationQuestion::Kind::kWeight:
      // Only the template number is stored here, whereas the age above is worked out at once.
      player.weight_tem = answer;
      break;
    case CreationQuestion::Kind::kNature: {
      const long long drawn = random_int(0, 100);
      // A draw of 20 gives 20 for the first answer and |20 - 50| = 30 for the second; a draw of 90
      // gives 90 and 40.
      player.nature[question.nature_id] = static_cast<double>(answer == 0 ? drawn : std::llabs(drawn - 50));
      break;
    }
  }
}

}  // namespace velmora
