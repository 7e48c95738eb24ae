-- Customer profile: contacts, size ratios, remarks, projected SHV, booking
-- ratios, buffer indexes, logistic budgets and projected efficiencies of the
-- demo customers (cycle times: 30_plc.sql).

insert into cust_detail (seq, grp, sales, pgrp, fcust, agt, addr, cont1, cont2, addr1, addr2, cont3, cell, tel1, tel2, fax, aetd, etd, crtdt)
  values (1, 'A', 'Lam Kit', 'DADU', 'Dadu Apparel', 'Dadu Retail', 'US', 'Mary Dunn', '唐瑪麗', '120 Market Street, Los Angeles', '洛杉磯市場街120號', 'mary.dunn@dadu.example', '+1 310 555 0101', '+1 310 555 0100', '+1 310 555 0102', '+1 310 555 0199', 'L/C 60 days', 'FOB', '2024-03-01');
insert into cust_detail (seq, grp, sales, pgrp, fcust, agt, addr, cont1, cont2, addr1, addr2, cont3, cell, tel1, tel2, fax, aetd, etd, crtdt)
  values (2, 'B', 'Ng Sau', 'RAZI', 'Razi Fashion', 'Razi Buying', 'DE', 'Sean O''Brien', '', 'Hafenstrasse 8, Hamburg', '', 'sean.obrien@razi.example', '+49 40 555 0201', '+49 40 555 0200', '', '', 'L/C 60 days', 'FOB', '2024-05-12');
insert into cust_detail (seq, grp, sales, pgrp, fcust, agt, addr, cont1, cont2, addr1, addr2, cont3, cell, tel1, tel2, fax, aetd, etd, crtdt)
  values (3, 'B', 'Ng Sau', 'LEGD', 'Legend Wear', '', 'UK', 'Alan Hart', '', '3 Mill Lane, Leicester', '', 'alan.hart@legend.example', '+44 116 555 0301', '+44 116 555 0300', '', '', 'T/T 30 days', 'FOB', null);
insert into cust_detail (seq, grp, sales, pgrp, fcust, agt, addr, cont1, cont2, addr1, addr2, cont3, cell, tel1, tel2, fax, aetd, etd, crtdt)
  values (4, 'C', 'Cheung Po', 'CRTE', 'Crete Intimates', 'Crete Agency', 'FR', 'Claire Roux', '', '14 rue du Port, Marseille', '', 'claire.roux@crete.example', '+33 4 555 0401', '+33 4 555 0400', '', '', 'L/C 60 days', 'FOB', '2025-01-20');
insert into cust_detail (seq, grp, sales, pgrp, fcust, agt, addr, cont1, cont2, addr1, addr2, cont3, cell, tel1, tel2, fax, aetd, etd, crtdt)
  values (5, 'C', 'Cheung Po', 'OLDC', 'Old Customer', '', 'US', 'Pat Green', '', '', '', '', '', '', '', '', '', '', null);

-- Size and colour ratios of two customers.
insert into cust_sku (cust, ptyp, lst2, lst2d, pcol, fits, sizs, psiz, dsiz, proj, qtor, psize, pfit, sqtor, flag6) values ('DADU', 'BRA', 'DA', 'Dadu Basics', 'BLK', 1, 1, '32B', '32B', 'DADU', 20, '32', 'B', 20, 'B1');
insert into cust_sku (cust, ptyp, lst2, lst2d, pcol, fits, sizs, psiz, dsiz, proj, qtor, psize, pfit, sqtor, flag6) values ('DADU', 'BRA', 'DA', 'Dadu Basics', 'BLK', 1, 2, '34B', '34B', 'DADU', 35, '34', 'B', 35, 'B1');
insert into cust_sku (cust, ptyp, lst2, lst2d, pcol, fits, sizs, psiz, dsiz, proj, qtor, psize, pfit, sqtor, flag6) values ('DADU', 'BRA', 'DA', 'Dadu Basics', 'BLK', 2, 2, '34C', '34C', 'DADU', 30, '34', 'C', 30, 'B1');
insert into cust_sku (cust, ptyp, lst2, lst2d, pcol, fits, sizs, psiz, dsiz, proj, qtor, psize, pfit, sqtor, flag6) values ('DADU', 'BRA', 'DA', 'Dadu Basics', 'BLK', 2, 3, '36C', '36C', 'DADU', 15, '36', 'C', 15, 'B1');
insert into cust_sku (cust, ptyp, lst2, lst2d, pcol, fits, sizs, psiz, dsiz, proj, qtor, psize, pfit, sqtor, flag6) values ('RAZI', 'BRIEF', 'RZ', 'Razi Lingerie', 'WHT', 1, 1, 'S', 'S', 'RAZI', 25, 'S', '', 25, 'K1');
insert into cust_sku (cust, ptyp, lst2, lst2d, pcol, fits, sizs, psiz, dsiz, proj, qtor, psize, pfit, sqtor, flag6) values ('RAZI', 'BRIEF', 'RZ', 'Razi Lingerie', 'WHT', 1, 2, 'M', 'M', 'RAZI', 45, 'M', '', 45, 'K1');
insert into cust_sku (cust, ptyp, lst2, lst2d, pcol, fits, sizs, psiz, dsiz, proj, qtor, psize, pfit, sqtor, flag6) values ('RAZI', 'BRIEF', 'RZ', 'Razi Lingerie', 'WHT', 1, 3, 'L', 'L', 'RAZI', 30, 'L', '', 30, 'K1');

-- Remarks printed under the total cycle-time report.
insert into cust_marks (seq, cust, remarks) values (1, 'DADU', 'Sample approval by the buyer''s office in Hong Kong.');
insert into cust_marks (seq, cust, remarks) values (2, 'RAZI', 'Lab dips need two rounds for dark colours.');
insert into cust_marks (seq, cust, remarks) values (3, 'CRTE', 'Air shipments only on the buyer''s written request.');

-- Projected SHV per product category of profile rows.
insert into cust_exfty_shv (seq, cust, lst2, lst2d, tplant, flag6, shv) values (1, 'DADU', 'DA01', 'Dadu Basics', 'SL', 'B1', 0.1250);
insert into cust_exfty_shv (seq, cust, lst2, lst2d, tplant, flag6, shv) values (2, 'DADU', 'DA01', 'Dadu Basics', 'SL', 'B2', 0.1425);
insert into cust_exfty_shv (seq, cust, lst2, lst2d, tplant, flag6, shv) values (3, 'RAZI', 'RZ01', 'Razi Lingerie', 'SL', 'K1', 0.0830);

-- Booking ratios per week of a month, by project code.
insert into cust_exfty_qtyratio (seq, tplant, cust, yr, m1, w1, w2, w3, w4, w5, w6) values (1, 'SL', 'DADU', 2025, 1, 20, 30, 30, 20, 0, 0);
insert into cust_exfty_qtyratio (seq, tplant, cust, yr, m1, w1, w2, w3, w4, w5, w6) values (2, 'SL', 'DADU', 2025, 2, 25, 25, 25, 25, 0, 0);
insert into cust_exfty_qtyratio (seq, tplant, cust, yr, m1, w1, w2, w3, w4, w5, w6) values (3, 'KB', 'CRTE', 2025, 1, 10, 20, 30, 30, 10, 0);

-- Open-stock buffer indexes.
insert into cust_mat_index (tplant, cust, std1, std2, std3, std4) values ('SL', 'DADU', 1.2, 1.1, 1.05, 1);
insert into cust_mat_index (tplant, cust, std1, std2, std3, std4) values ('SL', 'RAZI', 1.5, 1.3, 1.2, 1.1);

-- Logistic budgets: the four years of the cycle and the cost per piece.
insert into cust_logistic_budge (y1, y2, y3, y4) values (2024, 2025, 2026, 2023);
insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3) values ('SL', 'DADU', 'B', 'OCEAN', 0.12, 0.13, 0.14, 0.11, 0.01, 0.01, 0.02, 0.01);
insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3) values ('SL', 'DADU', 'K', 'AIR CC', 0.35, 0.36, 0.38, 0.33, 0.03, 0.03, 0.04, 0.02);
insert into cust_logistic_budget (tplant, cust, prod, defshpm, budge, budge1, budge2, budge3, b0, b1, b2, b3) values ('SL', 'DADU', 'U', 'OCEAN', 0.10, 0.10, 0.11, 0.09, 0, 0, 0, 0);

-- Projected efficiency benchmark (LB6 against the line GSD) for SAH.
insert into cust_projeff (tplant, cusn40, sdiv35, flag6, prmd15, lb63) values ('SL', 'DADU', 'DA', 'B1', 'Dadu Basics', 92.5);
insert into cust_projeff (tplant, cusn40, sdiv35, flag6, prmd15, lb63) values ('SL', 'DADU', 'DA', 'B2', 'Dadu Basics', 0);
insert into cust_projeff (tplant, cusn40, sdiv35, flag6, prmd15, lb63) values ('SL', 'RAZI', 'RZ', 'K1', 'Razi Lingerie', 88);
insert into cust_projeff (tplant, cusn40, sdiv35, flag6, prmd15, lb63) values ('KB', 'CRTE', 'CR', 'B1', 'Crete', 85);

-- The demo cycle times carry the totals the profile computes (the material
-- days count only when the material tick is set and the sample tick is not).
update cust_exfty set
  tct1   = coalesce(ordday, 0)   + iif(ab3 = 1 and coalesce(ab2, 0) = 0, coalesce(mpur1, 0), coalesce(psp1, 0))     + coalesce(frst, 0)   + coalesce(yszq1, 0),
  tct2   = coalesce(ordday, 0)   + iif(ab3 = 1 and coalesce(ab2, 0) = 0, coalesce(mpur2, 0), coalesce(psp2, 0))     + coalesce(frst, 0)   + coalesce(yszq01, 0),
  tct1_r = coalesce(ordday_r, 0) + iif(ab3 = 1 and coalesce(ab2, 0) = 0, coalesce(mpur1_r, 0), coalesce(psp1_r, 0)) + coalesce(frst_r, 0) + coalesce(yszq1_r, 0),
  tct2_r = coalesce(ordday_r, 0) + iif(ab3 = 1 and coalesce(ab2, 0) = 0, coalesce(mpur2_r, 0), coalesce(psp2_r, 0)) + coalesce(frst_r, 0) + coalesce(yszq01_r, 0);
