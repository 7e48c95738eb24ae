-- QNs of six customers on the twelve active lines (about 40 each), finished
-- QNs on the closed line T199X and a few QNs waiting in the re-scheduling pool
-- SIM.SL. Their dates are made by sp_calcschedule as of six months back:
-- QNs that finished before today are marked finished, the running ones
-- started, later ones stay open. Locks, split QNs, merged QNs, flow states
-- and ex-factory dates before and long after the sT3 are among them.
-- QNs of other demo files keep their own dates.

insert into tblline (pline, tplant, tshop, line_seq, ldesc, lactive, sftc, ysjhl, sim_line,
    learn1, learn2, learn3, learn4, learn5, learn6, learn7, learn8, learn9, learn10,
    leff1, leff2, leff3, leff4, leff5, leff6, leff7, leff8, leff9, leff10, laeff)
  values ('SIM.SL', 'SL', 'SLSIM', '99', 'Re-scheduling pool', 0, 'D1', 85, 1,
    44, 88, 88, 110, 88, 110, 0, 0, 0, 0, 60, 80, 90, 100, 95, 100, 0, 0, 0, 0, 90.833333);

SET TERM ^ ;
execute block
as
declare variable asof date;
declare variable line varchar(10);
declare variable tplant varchar(10);
declare variable tshop varchar(10);
declare variable k integer;
declare variable i integer;
declare variable n integer;
declare variable s integer;
declare variable s0 integer;
declare variable g integer;
declare variable cust varchar(4);
declare variable pt varchar(1);
declare variable f6 varchar(5);
declare variable sah double precision;
declare variable wf double precision;
declare variable qty integer;
declare variable jno varchar(22);
declare variable job varchar(10);
declare variable col varchar(4);
declare variable fccs varchar(8);
declare variable lflag varchar(3);
declare variable y double precision;
declare variable d date;
declare variable sj double precision;
begin
  asof = dateadd(-6 month to current_date);
  -- QNs already on the lines (other demo files) stay out of the runs below
  update tblshedule set yzh = 2 where coalesce(yzh, 0) = 0;
  update tblline set lactive = 1 where pline = 'T199X';
  k = 0;
  for select pline, tplant, tshop from tblline where lactive = 1 and sim_line is distinct from 1 order by pline
      into :line, :tplant, :tshop
  do
  begin
    k = k + 1;
    select coalesce(max(seq), 0) from tblshedule where pline = :line into :s0;
    n = case when line = 'T199X' then 16 else 40 end;
    pt = case right(line, 1) when 'K' then 'K' when 'U' then 'U' else 'B' end;
    i = 0;
    while (i < n) do
    begin
      i = i + 1;
      s = s0 + i;
      g = (i - 1) / 4;                          -- a style runs for four QNs
      cust = case mod(k + g, 6) when 0 then 'CRTE' when 1 then 'LEGD' when 2 then 'OLDC' when 3 then 'MIRA'
                                 when 4 then 'NOVA' else 'VELA' end;
      f6 = pt || (1 + mod(g, 3));
      sah = case pt when 'B' then 0.26 when 'K' then 0.095 else 0.115 end * (1 + mod(g * 7 + k, 5) / 20.0);
      wf = case when tplant = 'KB' then 26 else 30 end;
      qty = cast(case pt when 'B' then 6000 when 'K' then 15000 else 13000 end
                 * (0.7 + mod(i * 37 + k * 11, 7) / 10.0) / 100 as integer) * 100;
      jno = cust || '26' || lpad(cast(k as varchar(2)), 2, '0') || lpad(cast(g as varchar(2)), 2, '0');
      job = 'W' || lpad(cast(k as varchar(2)), 2, '0') || lpad(cast(g as varchar(2)), 2, '0');
      col = lpad(cast(1 + mod(i - 1, 4) as varchar(2)), 2, '0');
      fccs = '1/1';
      if (mod(i, 20) = 10) then fccs = '1/2u';
      if (mod(i, 20) = 11) then
      begin
        fccs = '2/2d';
        col = lpad(cast(1 + mod(i - 2, 4) as varchar(2)), 2, '0');   -- the other part of the QN before
      end
      lflag = '!' || (1 + mod(i - 1, 4));
      insert into tblshedule (pline, seq, tplant, tshop, grp, sopno, ordline, j_no, j2_job, cwo, rwo, cwo_n, cwono1,
          fccs, acol, artno, cstyle, flag6, dbzs, qnf, qty, scqty, flag1, flag2, flag4, flag401, lflag, yzh, lockcfks,
          tmu, asah, alxjs, jxjs, xjs, fyl, tbu, bzl, learn, xs, pflag1, trs, lstrs, awf, ysjhl,
          kdjs, zktd, sctd, sclhjs, zhjs, bcjs, bzjs, iecls, iecls1)
        values (:line, :s, :tplant, :tshop, 'A', 'SO' || :job, :i, :jno, :job, 'C' || lpad(cast(:i as varchar(2)), 2, '0'),
          '1/1', :job || '-' || :col, :job || '-' || lpad(cast(:i as varchar(3)), 3, '0'), :fccs, :col,
          :cust || '-' || :pt || lpad(cast(:g as varchar(2)), 2, '0') || '-' || :col,
          :cust || '-' || :pt || '-' || lpad(cast(:k * 100 + :g as varchar(6)), 4, '0'), :f6, :pt,
          case when mod(:k, 2) = 1 and mod(:i, 20) in (16, 17, 18) then 'm' else 'u' end,
          :qty, :qty, '2', 'L',
          case mod(:i, 20) when 5 then 'a' when 6 then 'A' else '' end, 'a', :lflag, 0, 0,
          :sah * 0.9, :sah, 0.5 * :wf / :sah, 0.5 * :wf / (:sah * 0.9), round(0.5 * :wf / (:sah * 0.9)), 1, 90, 85, 0, 1,
          '1', :wf, :wf, :wf, 85, 0, 0, 0, 0, 0, 0, 4, '3A', '3');
    end
  end
  -- Planned efficiency of each QN at its phase.
  for select pline, seq, lflag from tblshedule where yzh = 0 and pline in (select pline from tblline where lactive = 1)
      into :line, :s, :lflag
  do
  begin
    y = null;
    select o_ysjhl from sp_jsdxl(:line, :s, :lflag) into :y;
    if (y is not null) then update tblshedule set ysjhl = :y where pline = :line and seq = :s;
  end
  -- First run; then two locks per line (one at its own start, one on the start
  -- of the QN before it), ex-factory dates around the sT3 and FWS dates.
  for select pline from tblline where lactive = 1 into :line do
    execute procedure sp_calcschedule(:asof, :line);
  for select pline, seq from tblshedule where yzh = 0 and pline in (select pline from tblline where lactive = 1)
      into :line, :s
  do
  begin
    select coalesce(max(seq), 0) - 40 from tblshedule where pline = :line into :s0;
    i = s - s0;
    if (i = 30) then
      update tblshedule set lockcfks = 1 where pline = :line and seq = :s;
    if (i = 35) then
    begin
      select cfksrq, cfksjs from tblshedule where pline = :line and seq = :s - 1 into :d, :sj;
      update tblshedule set lockcfks = 1, cfksrq = :d, cfksjs = :sj where pline = :line and seq = :s;
    end
    update tblshedule set
        yqlcrq = dateadd(case mod(:i, 10) when 3 then -4 when 7 then 38 else 6 + mod(:i, 12) end day to tzlcrq),
        plan_date = dateadd(-12 day to cfksrq)
      where pline = :line and seq = :s;
  end
  for select pline from tblline where lactive = 1 into :line do
    execute procedure sp_calcschedule(:asof, :line);
  -- Past QNs finished, running ones started.
  update tblshedule set yzh = 1, flag3 = 'x', pd8 = tzlcrq, a_aksrq = cfksrq, a_aksjs = cfksjs, a_awcrq = cfwcrq,
      a_awcjs = cfwcjs, ckjs = yszjs
    where yzh = 0 and cfwcrq < current_date and pline in (select pline from tblline where lactive = 1);
  update tblshedule set flag3 = case when qnf = 'm' then '3s' else '2s' end, a_aksrq = cfksrq, a_aksjs = cfksjs
    where yzh = 0 and cfksrq <= current_date and pline in (select pline from tblline where lactive = 1);
  update tblshedule set yzh = 1, flag3 = 'x', pd8 = coalesce(tzlcrq, pd8) where pline = 'T199X';
  for select pline from tblline where lactive = 1 into :line do
    execute procedure sp_calcltc('', :line, '');
  -- The closed line and the other files' QNs as they were.
  update tblline set lactive = 0 where pline = 'T199X';
  delete from week52 where line = 'T199X';
  update tblshedule set yzh = 0 where yzh = 2;
  -- QNs waiting in the pool: no dates yet.
  i = 0;
  while (i < 6) do
  begin
    i = i + 1;
    cust = case mod(i, 3) when 0 then 'CRTE' when 1 then 'MIRA' else 'VELA' end;
    insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, rwo, cwono1, fccs, acol, artno,
        cstyle, flag6, qty, scqty, flag1, lflag, yzh, tmu, asah, fyl, tbu, xs, pflag1, trs, lstrs, awf, ysjhl,
        kdjs, zktd, sctd, sclhjs, zhjs, bcjs, bzjs, xjs)
      values ('SIM.SL', :i, 'SL', 'SLSIM', 'SOP' || :i, 1, :cust || '2699', 'WP' || :i, '1/1', 'WP' || :i || '-001', '1/1',
        '01', :cust || '-B99-01', :cust || '-B-9999', 'B1', 4000 + 500 * :i, 4000 + 500 * :i, '2', '!1', 0, 0.25, 0.28, 1,
        90, 1, '1', 30, 30, 30, 85, 0, 0, 0, 0, 0, 0, 4, 60);
  end
  -- One more in the pool whose project, style and season carry a quote.
  insert into tblshedule (pline, seq, tplant, tshop, sopno, ordline, j_no, j2_job, rwo, cwono1, fccs, acol, artno,
      cstyle, flag6, jhrs, qty, scqty, flag1, lflag, yzh, tmu, asah, fyl, tbu, xs, pflag1, trs, lstrs, awf, ysjhl,
      kdjs, zktd, sctd, sclhjs, zhjs, bcjs, bzjs, xjs)
    values ('SIM.SL', 7, 'SL', 'SLSIM', 'SOP7', 1, 'O''NE2699', 'WP7', '1/1', 'WP7-001', '1/1', '09', 'O''NE-B99-09',
      'O''NEIL-B-9999', 'B1', 'O''N', 3600, 3600, '2', '!1', 0, 0.25, 0.28, 1, 90, 1, '1', 30, 30, 30, 85,
      0, 0, 0, 0, 0, 0, 4, 60);
end^
SET TERM ; ^
