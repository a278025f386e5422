#pragma once

#include <string>
#include <string_view>

// Writes one JSON document in a fixed layout, so that equal states give byte-identical text.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(unsigned number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(float number);  // shortest text that reads back the same; null when not finite
    JsonWriter& value(bool flag);
    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }  // not the bool one
    JsonWriter& value(const wchar_t* text);
    JsonWriter& null();

    const std::string& text() const { return out; }

private:
    void separate();
    std::string out;
    bool needComma = false;
    bool afterKey = false;
};
