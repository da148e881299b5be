// Curves with their subpaths, segments and nodes.
#pragma once

#include "host/codes.h"
#include "host/dispatch.h"

namespace brisel {

class IVGSegment : public HostObject {
public:
    SegmentType get_Type() const { return Get<SegmentType>(L"Type"); }
    Point GetPointAt(double offset, Offset kind) const {
        Point point;
        Call(L"GetPointAt", &point.x, &point.y, offset, kind);
        return point;
    }
    // Directions are in degrees.
    double GetTangentAt(double offset, Offset kind) const {
        return Call<double>(L"GetTangentAt", offset, kind);
    }
    double GetPerpendicularAt(double offset, Offset kind) const {
        return Call<double>(L"GetPerpendicularAt", offset, kind);
    }
    // Returns how many places (up to two) run at the angle; they are stored as fractions of the segment.
    int FindPointsAtAngle(double degrees, double& first, double& second) const {
        return Call<int>(L"FindPointsAtAngle", degrees, &first, &second, Offset::Fraction);
    }
};

class IVGSegmentRange : public HostObject {
public:
    void put_Type(SegmentType value) const { Put(L"Type", value); }
};

class IVGSegments : public HostCollection<IVGSegments, IVGSegment> {
public:
    // All of them.
    IVGSegmentRange get_Range() const { return Get<IVGSegmentRange>(L"Range"); }
};

class IVGNode : public HostObject {
public:
    IVGSegment get_NextSegment() const { return Get<IVGSegment>(L"NextSegment"); }
    Point GetPosition() const {
        Point point;
        Call(L"GetPosition", &point.x, &point.y);
        return point;
    }
    void Move(double dx, double dy) const { Call(L"Move", dx, dy); }
    void BreakPathHere() const { Call(L"Method22"); }
    void Delete() const { Call(L"Method23"); }
};

class IVGNodeRange : public HostCollection<IVGNodeRange, IVGNode> {
public:
    void put_Type(NodeType value) const { Put(L"Type", value); }
    void Select() const { Call(L"Method36"); }
};

class IVGNodes : public HostCollection<IVGNodes, IVGNode> {
public:
    IVGNode get_First() const { return Get<IVGNode>(L"First"); }
    IVGNode get_Last() const { return Get<IVGNode>(L"Last"); }
    // All of them.
    IVGNodeRange get_Range() const { return Get<IVGNodeRange>(L"Range"); }
};

class IVGCrossPoint : public HostObject {
public:
    double get_PositionX() const { return Get<double>(L"PositionX"); }
    double get_PositionY() const { return Get<double>(L"PositionY"); }
    // The distance along the subpath that was asked.
    double get_Offset() const { return Get<double>(L"Offset"); }
};

class IVGCrossPoints : public HostCollection<IVGCrossPoints, IVGCrossPoint> {};

class IVGSubPath : public HostObject {
public:
    bool get_Closed() const { return Get<bool>(L"Closed"); }
    void put_Closed(bool value) const { Put(L"Closed", value); }
    IVGNodes get_Nodes() const { return Get<IVGNodes>(L"Nodes"); }
    IVGSegments get_Segments() const { return Get<IVGSegments>(L"Segments"); }
    Point GetPointAt(double distance) const {
        Point point;
        Call(L"GetPointAt", &point.x, &point.y, distance, Offset::Distance);
        return point;
    }
    // The direction of the normal, in degrees.
    double GetPerpendicularAt(double distance) const {
        return Call<double>(L"GetPerpendicularAt", distance, Offset::Distance);
    }
    IVGCrossPoints GetCrossPoints(const IVGSubPath& other) const {
        return Call<IVGCrossPoints>(L"GetCrossPoints", other, Offset::Distance);
    }
    // Where there is a node already, or beyond an end, it adds none and returns that one.
    IVGNode AddNodeAt(double distance) const {
        return Call<IVGNode>(L"AddNodeAt", distance, Offset::Distance);
    }
    void AppendLineSegment(Point end) const { Call(L"AppendLineSegment", end.x, end.y, true); }
    void AppendCurveSegment(Point end, Point control1, Point control2) const {
        Call(L"AppendCurveSegment", end.x, end.y, control1.x, control1.y, control2.x, control2.y, true);
    }
};

class IVGSubPaths : public HostCollection<IVGSubPaths, IVGSubPath> {};

class IVGCurve : public HostObject {
public:
    bool get_Closed() const { return Get<bool>(L"Closed"); }
    double get_Length() const { return Get<double>(L"Length"); }
    IVGSubPaths get_SubPaths() const { return Get<IVGSubPaths>(L"SubPaths"); }
    IVGNodes get_Nodes() const { return Get<IVGNodes>(L"Nodes"); }
    IVGNodeRange get_Selection() const { return Get<IVGNodeRange>(L"Selection"); }
    PointPlace ClassifyPoint(Point point, double tolerance) const {
        return Call<PointPlace>(L"ClassifyPoint", point.x, point.y, tolerance);
    }
    IVGSubPath CreateSubPath(Point start) const {
        return Call<IVGSubPath>(L"CreateSubPath", start.x, start.y);
    }
    void CopyFrom(const IVGCurve& other) const { Call(L"CopyFrom", other); }
};

}  // namespace brisel
