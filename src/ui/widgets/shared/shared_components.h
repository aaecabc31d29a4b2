// Small holders that templates and table editors use, and the box animation's end event.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/mono_base.h"

namespace Game {

class Model_Node;

// A map of maps. Reading an absent first key adds an empty inner map for it.
template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    bool ContainsKey(const T1& key1, const T2& key2) const {
        const auto inner = this->find(key1);
        return inner != this->end() && inner->second.contains(key2);
    }
};

// Ends the box-opening animation through an animation event.
class UIBoxOpenEventReciver : public MonoBase {
public:
    static void Describe(Type<UIBoxOpenEventReciver>& type);
    void OnOpenBoxAnimEnd();
};

// The map node that a collider belongs to.
class NodeCollinderObj : public Component {
public:
    static void Describe(Type<NodeCollinderObj>& type);
    Handle<Model_Node> Node;
};

enum class ExcelTableCellType { None, TextField, Label, Popup };

// A cell of an edited table.
struct ExcelTableCell {
    ExcelTableCell(int row, int column, std::string value) : RowIndex(row), ColumnIndex(column), Value(value) {}

    int RowIndex = 0;
    int ColumnIndex = 0;
    std::string Value;
    std::vector<std::string> ValueSelected;
    float width = 50;
    ExcelTableCellType Type = ExcelTableCellType::TextField;
};

struct A {
    std::vector<int> lst;
};

// The range an edited number keeps to.
struct MinMaxRangeAttribute {
    MinMaxRangeAttribute(float min, float max) : minLimit(min), maxLimit(max) {}
    float minLimit = 0;
    float maxLimit = 0;
};

}  // namespace Game
