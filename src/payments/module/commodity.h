// What is being paid for, one attempt to pay it, and a completed charge.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/serial/describe.h"

namespace NetWork {

// Also known as ChargeMallResponse::Commodity. The fields carry the game server's names.
struct Commodity {
    int id = 0;  // a ProductKeyType
    std::string type;
    double amount = 0;  // US dollars
    std::map<std::string, double> extra_items;
    int posision = 0;
    std::optional<int> first_buy;
    std::string productId;
    std::string productType;
    int extra_recommend = 0;

    bool IsFirstBuy() const { return first_buy.value_or(0) > 0; }
    bool UseChannelRecommend() const { return extra_recommend > 0; }
    double RewardCash() const { return Extra("1"); }
    double RewardDiamond() const { return Extra("2"); }
    double StartTime() const { return Extra("start_time"); }
    int PackId() const { return WholeExtra("pack_id"); }
    int CardNum() const { return WholeExtra("card_number"); }

private:
    double Extra(const std::string& key) const;
    int WholeExtra(const std::string& key) const;
};
BOOST_DESCRIBE_STRUCT(Commodity, (),
                      (id, type, amount, extra_items, posision, first_buy, productId, productType, extra_recommend))

struct DepositChargeData {
    std::string name;  // the channel's key
    std::string method;
    std::string merchant_id;
    std::string app_order_id;  // the client's own order id
    double amount = 0;         // US dollars
    std::string call_back_url;
    std::string currency;
    int charge_id = 0;  // the commodity's id
};

}  // namespace NetWork

struct ChargeSuccInfo {
    NetWork::Commodity commodity;
    std::string order_id;
    double amount = 0;
    std::string revenue;
    std::string purchase_name;
    int isSendAdjustEvent = 0;
    double adjustAmount = 0;
    NetWork::Commodity recommend;
};
