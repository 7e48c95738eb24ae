-- Packing: six basic operations of two customers, the packing sheets of two
-- board styles (T2, inner pack, carton pack and T3 lines), and the plan of the
-- first SL notice week on the first notice's ex-factory day.

SET TERM ^ ;
execute block
as
declare variable c1 varchar(10);
declare variable c2 varchar(10);
declare variable artno varchar(20);
declare variable cstyle varchar(35);
declare variable n integer = 0;
declare variable d integer = 0;
declare variable dt date;
declare variable wk integer;
begin
  select first 1 cust from cust_exfty where cust > '' order by cust into :c1;
  select first 1 cust from cust_exfty where cust > :c1 order by cust into :c2;
  insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, sah, rt, cust) values (1, 'T2-01', 'Trim and check', 0.6, 0.01, 0.0385, :c1);
  insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, sah, rt, cust) values (2, 'IP-01', 'Fold and bag', 0.9, 0.015, 0.05775, :c1);
  insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, sah, rt, cust) values (3, 'CP-01', 'Carton pack', 0.3, 0.005, 0.01925, :c1);
  insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, sah, rt, cust) values (4, 'T2-01', 'Trim and check', 0.72, 0.012, 0.0462, :c2);
  insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, sah, rt, cust) values (5, 'IP-02', 'Hang tag and bag', 1.2, 0.02, 0.077, :c2);
  insert into tbl_kesto_pack_opt (dseq, optc, optd, sam, sah, rt, cust) values (6, 'T3-01', 'Final audit', 0.42, 0.007, 0.02695, :c2);
  for select first 2 max(artno), cstyle from tblshedule where cstyle starting with :c1 or cstyle starting with :c2
      group by cstyle order by cstyle into :artno, :cstyle do
  begin
    n = n + 1;
    insert into tbl_kesto_pack_opt01 (seq, artno, cstyle, opt, obs, dt) values (:n, :artno, :cstyle, 'PACKING', 'IE', current_date);
    d = d + 1;
    insert into tbl_kesto_pack_opt02 (seq, dseq, pk, opts, optc, optd, sam, sah, rt) values (:n, :d, 'T2', 1, 'T2-01', 'Trim and check', 0.6, 0.01, 0.0385);
    d = d + 1;
    insert into tbl_kesto_pack_opt02 (seq, dseq, pk, opts, optc, optd, sam, sah, rt) values (:n, :d, 'IP', 1, 'IP-01', 'Fold and bag', 0.9, 0.015, 0.05775);
    d = d + 1;
    insert into tbl_kesto_pack_opt02 (seq, dseq, pk, opts, optc, optd, sam, sah, rt) values (:n, :d, 'CP', 1, 'CP-01', 'Carton pack', 0.3, 0.005, 0.01925);
    d = d + 1;
    insert into tbl_kesto_pack_opt02 (seq, dseq, pk, opts, optc, optd, sam, sah, rt) values (:n, :d, 'T3', 1, 'T3-01', 'Final audit', 0.42, 0.007, 0.02695);
  end
  select first 1 exfty, wk from tbl_kesto_m where tplant = 'SL' and exfty is not null and wk is not null
    order by exfty, seq into :dt, :wk;
  if (dt is not null) then
    execute procedure sp_packplan_massadd(extract(year from :dt), :wk, 'PACKING', :dt);
end^
SET TERM ; ^
