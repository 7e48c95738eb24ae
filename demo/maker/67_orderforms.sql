-- Order-processing tables of the hidden order forms: purchase-order panel,
-- order-processing control and RWO detail of the demo sales orders.
insert into erp_popanel (cono, flag1, supp, pono, line1, podt, jobno, sku, vcat03, ddt, lc, hdl, clrs, swatch, lab,
    plnn, shipmode, qty, osqty, unit, dtdr, px, rate)
  values ('P1', '0', 'MILLTEX', 'PO88001', 1, current_date - 20, 'RAZI6101', 'FAB-POLY-220', 'MT-220-BLK', current_date + 5,
    'LC-01', 'HK', 'A', 'OK', 'OK', 'Ivy', 'SEA', 3000, 1200, 'YD', current_date + 2, 2.35, 7.8);
insert into erp_popanel (cono, flag1, supp, pono, line1, podt, jobno, sku, vcat03, ddt, lc, hdl, clrs, swatch, lab,
    plnn, shipmode, qty, osqty, unit, dtdr, px, rate)
  values ('P1', '0', 'CUPCO', 'PO88002', 1, current_date - 18, 'RAZI6101', 'CUP-MLD-34B', 'CC-34B', current_date + 9,
    'LC-02', 'SZ', 'B', 'OK', null, 'Ivy', 'AIR', 2000, 2000, 'PR', current_date + 7, 0.85, 7.8);
insert into erp_popanel (cono, flag1, supp, pono, line1, podt, jobno, sku, vcat03, ddt, lc, hdl, clrs, swatch, lab,
    plnn, shipmode, qty, osqty, unit, dtdr, px, rate)
  values ('P2', '0', 'MILLTEX', 'PO88003', 1, current_date - 15, 'RAZI6101', 'FAB-OTHER', 'MT-OTHER', current_date + 5,
    'LC-03', 'HK', 'A', 'OK', 'OK', 'Ivy', 'SEA', 100, 100, 'YD', current_date + 2, 1.1, 7.8);
insert into pk_gavrin02 (flg1, prjno, jobno, ordl, lbl, hh, hg, st, pb, ctn, appdate, sc, pp, s_c, os)
  values ('0', 'RAZI6101', 'W610101', 1, current_date - 2, current_date - 1, current_date, current_date + 1,
    current_date + 3, current_date + 4, current_date - 10, current_date - 5, current_date - 4, current_date - 3,
    current_date - 2);
insert into pk_gavrin02 (flg1, prjno, jobno, ordl, lbl, hh, hg, st, pb, ctn, appdate, sc, pp, s_c, os)
  values ('0', 'CRTE6102', 'W610201', 1, current_date + 2, current_date + 3, null, null,
    current_date + 6, current_date + 7, null, null, null, null, null);
insert into opc_swom (company, salesorderno, orderline, wororderno, swono, swoid, projectno, productionstartdate,
    exftydate, styleno)
  values ('P1', '0012345', 1, 'W610101', 'R61010101', 1, 'RAZI6101', current_date + 20, current_date + 50,
    'RZ301-B---1-----01');
insert into opc_swom (company, salesorderno, orderline, wororderno, swono, swoid, projectno, productionstartdate,
    exftydate, styleno)
  values ('P1', '0012345', 2, 'W610102', 'R61010201', 2, 'RAZI6101', null, null, null);
insert into opc_swod (company, salesorderno, orderline, swoid, colorcode, sizecode, qty) values ('P1', '0012345', 1, 1, 'BLK', '34B', 600);
insert into opc_swod (company, salesorderno, orderline, swoid, colorcode, sizecode, qty) values ('P1', '0012345', 1, 1, 'BLK', '36B', 600);
insert into opc_swod (company, salesorderno, orderline, swoid, colorcode, sizecode, qty) values ('P1', '0012345', 2, 2, 'WHT', '34B', 800);
