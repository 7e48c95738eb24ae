#pragma once
// Parts of the statements over the CWO lines of one plant, customer code
// and product class (x1 plant, x2 customer code, x3 product class, x4 style,
// x5..x8 the month's first and last day in pairs); %1 is empty or the style
// condition. CWO_K1..CWO_K5: the date condition of a kind (delivery, T3, aT3,
// go to previous, come from future); CWO_K2FW the T3 kind by T3 date.
#define CWO_WHERE "from tbl_cap_erprwo where tplant=:x1 and substr(j_no,1,4)=:x2 and substr(flag6,1,1)=:x3%1"
#define CWO_COUNT "select count(distinct j_no) as x1,count(distinct cstyle) as x2,count(distinct j2_job) as x3," \
                  "count(distinct acol) as x4 " CWO_WHERE
#define CWO_K1 " and ddt>=:x5 and ddt<=:x6"
#define CWO_K2 " and bt3dt>=:x5 and bt3dt<=:x6 and t3dt=at3dt"
#define CWO_K2FW " and t3dt>=:x5 and t3dt<=:x6 and t3dt=at3dt"
#define CWO_K3 " and at3dt>=:x5 and at3dt<=:x6 and t3dt<>at3dt"
#define CWO_K4 " and ddt>=:x5 and ddt<=:x6 and (at3dt<:x7 or at3dt>:x8)"
#define CWO_K5 " and at3dt>=:x5 and at3dt<=:x6 and (ddt<:x7 or ddt>:x8)"
