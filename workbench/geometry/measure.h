// Lengths, directions and crossings along segments. A place on a segment is its parameter t, from 0 to 1.
#pragma once

#include "geometry/path.h"

namespace workbench {

// From its start to t.
double Length(const Segment& segment, double t = 1);
double ParameterAt(const Segment& segment, double distance);
// The unit vector of its direction; along x for a segment that is only a point.
Point Tangent(const Segment& segment, double t);
// Where a curved segment runs along the direction or against it, in order. None if it does so throughout.
std::vector<double> ParametersAlong(const Segment& segment, Point direction);
// The places on `segment` where `other` meets it, in no order; one meeting may be reported more than once.
// Running together is not meeting.
std::vector<double> Meetings(const Segment& segment, const Segment& other);

}  // namespace workbench
