// What both back ends say about a payment page.
#pragma once

#include <string>
#include <vector>

#include "engine/serial/describe.h"

namespace NetWork {

// The payment has ended once the page's address holds one of these.
struct PageMonitor {
    std::vector<std::string> sub_string;
};
BOOST_DESCRIBE_STRUCT(PageMonitor, (), (sub_string))

// A script for the pages whose address holds `sub_string`.
struct JavaScript {
    std::string sub_string;
    std::string script;
};
BOOST_DESCRIBE_STRUCT(JavaScript, (), (sub_string, script))

// Something more that the server wants from the payer.
struct FormField {
    std::string key;
    std::string type;
    std::string title;
    std::string placeholder;
};
BOOST_DESCRIBE_STRUCT(FormField, (), (key, type, title, placeholder))

}  // namespace NetWork
