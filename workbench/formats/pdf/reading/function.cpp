/*
 * Turns function objects into closures that map numbers to numbers. Function::Read has one Reader
 * build every part, and joins their results into one list. Reader::Read wraps what ReadKind makes,
 * so that inputs are counted and held to the domain before the inner function sees them, and
 * results are held to the range after. Stitched functions go back through ReadEach for their
 * pieces, which share the same allowance of parts.
 */
#include "formats/pdf/reading/function.h"

#include "formats/pdf/reading/file.h"

namespace workbench::pdf {
namespace {

using Evaluate = std::function<Numbers(Numbers)>;

// Each within its pair of limits, as far as there are any.
Numbers Clamped(Numbers values, const Numbers& limits) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (!std::isfinite(values[i])) Damaged();
        // Values beyond the last pair of limits pass unchanged. Should a pair be reversed, the
        // first limit wins, where std::clamp would be undefined.
        if (2 * i + 1 < limits.size())
            values[i] = std::max(limits[2 * i], std::min(limits[2 * i + 1], values[i]));
    }
    return values;
}

double Fraction(double value, double from, double to) {
    // An empty span gives 0 instead of a division by zero.
    return from == to ? 0 : (value - from) / (to - from);
}

// A table of samples, between which it interpolates.
class Sampled {
public:
    Sampled(const Object& object, const Numbers& domain)
        : domain_(domain), data_(Decoded(object)), depth_(object["BitsPerSample"].Integer(1, 32)) {
        constexpr size_t kMostInputs = 16;
        decode_ = object["Decode"].Numbers(0, object["Range"].Numbers());
        // The size of the table is reckoned as a double, so that large sizes cannot wrap around
        // and pass the check below. One input of 256 steps with three 8-bit results needs 6144
        // bits, or 768 bytes.
        double bits = double(decode_.size() / 2) * depth_;
        for (size_t i = 0; i < domain.size() / 2; ++i) {
            sizes_.push_back(object["Size"].At(i).Integer(1, INT32_MAX));
            encode_.insert(encode_.end(), {0.0, sizes_[i] - 1.0});
            bits *= double(sizes_[i]);
        }
        encode_ = object["Encode"].Numbers(encode_.size(), encode_);
        // Without Decode and Range there are no results, so the bits are 0. The number of inputs
        // is limited because each may double the corners, to 65536 for 16.
        if (bits == 0 || bits > double(data_.size()) * 8 || sizes_.size() > kMostInputs) Damaged();
    }

    Numbers operator()(const Numbers& inputs) const {
        // The corners of the cell that count, each with its weight.
        std::vector<std::pair<size_t, double>> corners = {{0, 1}};
        for (size_t i = 0, stride = 1; i < sizes_.size(); stride *= sizes_[i++]) {
            const double along = Fraction(inputs[i], domain_[2 * i], domain_[2 * i + 1]);
            const double place =
                std::clamp(std::lerp(encode_[2 * i], encode_[2 * i + 1], along), 0.0, sizes_[i] - 1.0);
            const double share = place - std::floor(place);
            // Counts down from the corners there were, so that those added on the way are not
            // moved again for the same input. With sizes 4 and 4 and places 1.25 and 2, corner 0
            // becomes 1 and 2, weighing 0.75 and 0.25, and then 9 and 10.
            for (size_t corner = corners.size(); corner-- > 0;) {
                const size_t index = corners[corner].first += size_t(place) * stride;
                // At the last sample the share is 0, so no neighbour past the edge is read.
                if (share > 0) corners.emplace_back(index + stride, corners[corner].second * share);
                corners[corner].second *= 1 - share;
            }
        }
        Numbers results(decode_.size() / 2);
        for (size_t i = 0; i < results.size(); ++i) {
            for (const auto& [index, weight] : corners)
                results[i] += Sample(index * results.size() + i) * weight;
            results[i] = std::lerp(decode_[2 * i], decode_[2 * i + 1], results[i]);
        }
        return results;
    }

private:
    double Sample(size_t index) const {
        double sample = 0;
        // Samples are packed without gaps, highest bit first: at a depth of 4, sample 1 is the low
        // half of byte 0. The largest value gives 1.
        for (size_t bit = index * depth_; bit < (index + 1) * depth_; ++bit)
            sample = sample * 2 + (data_[bit / 8] >> (7 - bit % 8) & 1);
        return sample / (std::ldexp(1, depth_) - 1);
    }

    Numbers domain_, encode_, decode_;
    std::vector<size_t> sizes_;
    std::string data_;
    int depth_;
};

Evaluate Exponential(const Object& object) {
    // C1 must have as many numbers as C0. From 1 to 0 with exponent 2, an input of 0.5 gives 1 -
    // 0.25 = 0.75.
    const Numbers from = object["C0"].Numbers(0, {0}), to = object["C1"].Numbers(from.size(), {1});
    return [from, to, exponent = object["N"].Number()](const Numbers& inputs) {
        Numbers results;
        for (size_t i = 0; i < from.size(); ++i)
            results.push_back(from[i] + (to[i] - from[i]) * std::pow(inputs[0], exponent));
        return results;
    };
}

Evaluate Stitched(const Object& object, const std::vector<Function>& pieces, const Numbers& ends) {
    if (pieces.size() + 1 != ends.size()) Damaged();
    return [pieces, ends, encode = object["Encode"].Numbers(2 * pieces.size())](const Numbers& inputs) {
        // An input on a boundary belongs to the later piece, and the last piece takes the upper
        // end. With ends 0, 0.5 and 1, an input of 0.75 is halfway through piece 1.
        size_t i = 0;
        while (i + 1 < pieces.size() && inputs[0] >= ends[i + 1]) ++i;
        return pieces[i].evaluate(
            {std::lerp(encode[2 * i], encode[2 * i + 1], Fraction(inputs[0], ends[i], ends[i + 1]))});
    };
}

class Reader {
public:
    std::vector<Function> ReadEach(const Object& list) {
        std::vector<Function> functions;
        for (const Object& item : list.AsList()) functions.push_back(Read(item));
        if (functions.empty()) Damaged();
        return functions;
    }

private:
    Function Read(const Object& object) {
        const Numbers domain = object["Domain"].Numbers();
        // The allowance is for the whole tree, not for each level. ReadKind relies on the domain
        // having its first pair.
        if (--partsLeft_ < 0 || domain.size() < 2) Damaged();
        Function function = ReadKind(object, domain);
        function.evaluate = [inner = std::move(function.evaluate), domain,
                             range = object["Range"].Numbers()](Numbers inputs) {
            if (inputs.size() != domain.size() / 2) Damaged();
            return Clamped(inner(Clamped(std::move(inputs), domain)), range);
        };
        return function;
    }

    Function ReadKind(const Object& object, const Numbers& domain) {
        switch (object["FunctionType"].Integer(0, 4)) {
            case 0: return {Sampled(object, domain)};
            case 2: return {Exponential(object)};
            case 4: return {ReadCalculator(Decoded(object))};
        }
        Numbers ends = object["Bounds"].Numbers();
        // The outer ends come from the domain: a bound of 0.5 in the domain 0 to 1 gives 0, 0.5,
        // 1. These are also the knots.
        ends.insert(ends.begin(), domain[0]);
        ends.push_back(domain[1]);
        return {Stitched(object, ReadEach(object["Functions"]), ends), ends};
    }

    // A function may name itself as a piece.
    int partsLeft_ = 1000;
};

}  // namespace

Function Function::Read(const Object& object) {
    const std::vector<Function> parts = Reader().ReadEach(object);
    return {[parts](const Numbers& inputs) {
                Numbers results;
                // Parts follow one another in the order of the array. The knots are those of the
                // first part alone, which exists because ReadEach refuses an empty list.
                for (const Function& part : parts)
                    std::ranges::copy(part.evaluate(inputs), std::back_inserter(results));
                return results;
            },
            parts[0].knots};
}

}  // namespace workbench::pdf
