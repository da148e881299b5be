// Truth is 1 and falsehood 0, so that the stack holds only numbers.
#include "formats/pdf/reading/function.h"

namespace workbench::pdf {
namespace {

using Kind = Object::Kind;

// Converting a number that int64_t cannot hold is undefined, so infinity, NaN and sizes from 1e15
// become 0; otherwise the fraction is cut off, 2.9 to 2 and -2.9 to -2.
int64_t Whole(double number) { return int64_t(std::abs(number) < 1e15 ? number : 0); }

// clang-format off
const std::map<std::string, double (*)(double), std::less<>> kUnary = {
    {"abs", [](double a) { return std::abs(a); }},       {"neg", [](double a) { return -a; }},
    {"ceiling", [](double a) { return std::ceil(a); }},  {"floor", [](double a) { return std::floor(a); }},
    {"round", [](double a) { return std::round(a); }},   {"truncate", [](double a) { return std::trunc(a); }},
    {"cvi", [](double a) { return std::trunc(a); }},     {"cvr", [](double a) { return a; }},
    {"sqrt", [](double a) { return std::sqrt(a); }},     {"not", [](double a) { return double(a == 0); }},
    {"ln", [](double a) { return std::log(a); }},        {"log", [](double a) { return std::log10(a); }},
    {"sin", [](double a) { return Direction(a).y; }},    {"cos", [](double a) { return Direction(a).x; }},
};
// The second argument was on top of the stack. Arithmetic in doubles does not trap: dividing 1 by
// 0 leaves infinity, which Whole turns into 0 for the bitwise operators.
const std::map<std::string, double (*)(double, double), std::less<>> kBinary = {
    {"add", [](double a, double b) { return a + b; }},           {"sub", [](double a, double b) { return a - b; }},
    {"mul", [](double a, double b) { return a * b; }},           {"div", [](double a, double b) { return a / b; }},
    {"idiv", [](double a, double b) { return std::trunc(a / b); }},
    {"mod", [](double a, double b) { return std::fmod(a, b); }}, {"exp", [](double a, double b) { return std::pow(a, b); }},
    {"atan", [](double a, double b) { return Matrix{b, a}.Angle(); }},
    {"eq", [](double a, double b) { return double(a == b); }},   {"ne", [](double a, double b) { return double(a != b); }},
    {"lt", [](double a, double b) { return double(a < b); }},    {"le", [](double a, double b) { return double(a <= b); }},
    {"gt", [](double a, double b) { return double(a > b); }},    {"ge", [](double a, double b) { return double(a >= b); }},
    {"and", [](double a, double b) { return double(Whole(a) & Whole(b)); }},
    {"or", [](double a, double b) { return double(Whole(a) | Whole(b)); }},
    {"xor", [](double a, double b) { return double(Whole(a) ^ Whole(b)); }},
};
// clang-format on

// Up to its closing brace, as an array with the inner ones in it.
Object ReadProcedure(Parser& parser, int depth) {
    // The opening brace has been taken already. From 2 { dup } if } come three items: 2, an array
    // with dup, and if.
    Object::Parts parts;
    for (Object item; !(item = parser.Next(depth)).IsWord("}");)
        parts.items.push_back(item.IsWord("{") ? ReadProcedure(parser, depth + 1) : item);
    return {Kind::Array, std::move(parts)};
}

// It must stand right before its operator: one that two operators could run would double the work at each
// depth.
Object Branch(const Object& procedure, size_t index) {
    if (!procedure.At(index).Is(Kind::Array)) Damaged();
    return procedure.At(index);
}

// Works on one stack of numbers: the inputs lie there at the start and the results at the end. Run
// and Choose call each other, as deep as the braces are nested.
struct Machine {
    double Pop() {
        if (stack.empty()) Damaged();
        const double top = stack.back();
        stack.pop_back();
        return top;
    }
    // How many of the numbers an operator is to work on.
    ptrdiff_t PopCount(int spare = 0) {
        // The spare is how many more numbers must be there beyond the count. For index it is 1,
        // since 0 already means the top: on 7 8 9, 2 index needs three and fetches 7.
        const int64_t count = Whole(Pop());
        if (count < 0 || count + spare > std::ssize(stack)) Damaged();
        return count;
    }

    void Run(const Object& procedure) {
        constexpr size_t kTallest = 1000;
        // An array is passed over until the operator behind it takes it: 1 {2} {3} ifelse pushes
        // 1, skips both arrays, then pops the 1 and runs the first, which leaves 2.
        for (size_t i = 0; i < procedure.size(); ++i) {
            const Object item = procedure.At(i);
            if (item.Is(Kind::Number) || item.Is(Kind::Boolean))
                stack.push_back(item.Is(Kind::Number) ? item.Number() : item.IsTrue());
            else if (item.IsWord("if"))
                Choose(Branch(procedure, i - 1), {});
            else if (item.IsWord("ifelse"))
                Choose(Branch(procedure, i - 2), Branch(procedure, i - 1));
            else if (!item.Is(Kind::Array))
                Apply(item.Text());
            if (stack.size() > kTallest) Damaged();
        }
    }

    void Choose(const Object& yes, const Object& no) { Run(Pop() != 0 ? yes : no); }

    void Apply(const std::string& word) {
        if (const auto unary = kUnary.find(word); unary != kUnary.end())
            return stack.push_back(unary->second(Pop()));
        if (const auto binary = kBinary.find(word); binary != kBinary.end()) {
            // The second operand is on top: 7 2 sub gives 5. Popping it in a statement of its own
            // settles the order, which C++ leaves open between arguments.
            const double second = Pop();
            return stack.push_back(binary->second(Pop(), second));
        }
        if (word == "pop") return void(Pop());
        // Here dup becomes 1 copy and, below, exch becomes 2 1 roll, so the checks in PopCount
        // hold for both.
        if (word == "dup") return stack.push_back(1), Apply("copy");
        if (word == "exch") return stack.insert(stack.end(), {2, 1}), Apply("roll");
        if (word == "index") {
            const ptrdiff_t below = PopCount(1);
            return stack.push_back(*(stack.end() - 1 - below));
        }
        const int64_t turns = word == "roll" ? Whole(Pop()) : 0;
        if (word != "roll" && word != "copy") Refuse("a colour function with " + word);
        const ptrdiff_t count = PopCount();
        // The numbers are copied out first, because inserting a vector's own elements into it
        // would read through iterators that growth makes invalid.
        const Numbers top(stack.end() - count, stack.end());
        if (word == "copy") stack.insert(stack.end(), top.begin(), top.end());
        // The turns may be negative or exceed the count: -1 over 3 becomes 2, and 1 2 3 turns into
        // 2 3 1. A count of 0 must stay out of the remainder, and copy, with 0 turns, is left in
        // place.
        if (count > 0)
            std::rotate(stack.end() - count, stack.end() - (turns % count + count) % count, stack.end());
    }

    Numbers stack;
};

}  // namespace

std::function<Numbers(Numbers)> ReadCalculator(std::string_view text) {
    Parser parser(text);
    if (!parser.Next().IsWord("{")) Damaged();
    // The text is parsed once; each call starts a machine of its own, so no call sees another's
    // stack.
    return [procedure = ReadProcedure(parser, 1)](Numbers inputs) {
        Machine machine{std::move(inputs)};
        machine.Run(procedure);
        return machine.stack;
    };
}

}  // namespace workbench::pdf
